/*
 * Reads the date straight from the peer's core and forwards its changes, keeping no second copy.
 */
#include "controls/Calendar.h"

namespace ostrel {

int TCalendar::Day() const { return Core().Selection().Day(); }
int TCalendar::Month() const { return Core().Selection().Month(); }
int TCalendar::Year() const { return Core().Selection().Year(); }

void TCalendar::DescribeSelectedDayBy(const TMemo& pane) { Peer().DescribeBy(pane); }

void TCalendar::Listen() {
  // OnChange is looked up at each change, so a handler may be set or replaced after this runs.
  Peer().Core().OnChange = [this] {
    if (OnChange) OnChange();
  };
}

}  // namespace ostrel
