#pragma once

#include "controls/CalendarLayout.h"
#include "controls/MonthGrid.h"

namespace ostrel {

// The calendar's date: one month, fixed at creation, and the selected day in it. Each call that moves the
// selection answers whether the day changed, so that the change is raised exactly once and never for the same day.
class CalendarSelection {
 public:
  CalendarSelection(int year, int month, int day);

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  const MonthGrid& Grid() const { return grid_; }

  // Takes another day of the month; a blank cell (0) or a day outside the month changes nothing.
  bool Select(int day);
  // The mouse button released at a point of a control laid out so.
  bool Release(const CalendarLayout& layout, int x, int y);
  // Left and Right go the way they point: in a mirrored calendar Right goes back a day.
  bool Press(CalendarKey key, ReadingDirection direction = ReadingDirection::kLeftToRight);

 private:
  int year_;
  int month_;
  int day_;
  MonthGrid grid_;
};

}  // namespace ostrel
