#pragma once

#include <functional>
#include <string_view>

#include "controls/Control.h"

namespace ostrel {

class TMemo;

// The month calendar: a header row of the locale's day names, as short as the cells need, and six week rows from
// Sunday. It holds today's local date from its creation on and offers no way to another month; the user moves the
// selected day with the mouse (taken on release) and the arrow keys, Home, End, Page Up and Page Down.
class TCalendar : public TControl {
 public:
  explicit TCalendar(TForm& owner);
  // A calendar that starts on another date, for tests; the program's always starts on today's.
  TCalendar(TForm& owner, int year, int month, int day);

  int Day() const;
  int Month() const;
  int Year() const;

  // Raised, under the guard, exactly when the selected day changes to another day.
  std::function<void()> OnChange;

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);

  // The pane that shows the selected day's appointments: a screen reader says its text with the day.
  void DescribeSelectedDayBy(const TMemo& pane);
};

}  // namespace ostrel
