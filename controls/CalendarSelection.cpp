/*
 * Holds the selected day and sends mouse and key input through Select, which checks the range and
 * reports whether the day changed.
 */
#include "controls/CalendarSelection.h"

namespace ostrel {

// The day must lie in the month: it is stored without Select's range check.
CalendarSelection::CalendarSelection(int year, int month, int day)
    : year_(year), month_(month), day_(day), grid_(year, month) {}

bool CalendarSelection::Select(int day) {
  if (day < 1 || day > grid_.DaysInMonth() || day == day_) return false;
  day_ = day;
  return true;
}

bool CalendarSelection::Release(const CalendarLayout& layout, int x, int y) {
  return Select(layout.DayAt(grid_, x, y));
}

bool CalendarSelection::Press(CalendarKey key, ReadingDirection direction) {
  // The keys are swapped before the grid is asked, so DayAfter needs no reading direction.
  if (direction == ReadingDirection::kRightToLeft && (key == CalendarKey::kLeft || key == CalendarKey::kRight)) {
    key = key == CalendarKey::kLeft ? CalendarKey::kRight : CalendarKey::kLeft;
  }
  return Select(grid_.DayAfter(key, day_));
}

}  // namespace ostrel
