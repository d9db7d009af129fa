/*
 * Answers a screen reader's questions about single days from the calendar's current selection and
 * layout, keeping no copy of either. Places and texts are fetched through the core's port at each
 * call, so a resized calendar is described as it stands.
 */
#include "controls/AccessibleDays.h"

namespace ostrel {

std::u16string AccessibleDays::Name(int day) const {
  const CalendarSelection& selection = calendar_.Selection();
  return calendar_.Port().LongDate(selection.Year(), selection.Month(), day, selection.Grid().ColumnOf(day));
}

std::u16string AccessibleDays::Description(int day) const {
  return day == Selected() ? calendar_.Port().SelectedDayDescription() : std::u16string();
}

CellBox AccessibleDays::Location(int day) const {
  return calendar_.Port().Layout().CellOfDay(calendar_.Selection().Grid(), day);
}

int AccessibleDays::DayAt(int x, int y) const {
  return calendar_.Port().Layout().DayAt(calendar_.Selection().Grid(), x, y);
}

int AccessibleDays::Reached(int day, DayMove move) const {
  const MonthGrid& grid = calendar_.Selection().Grid();
  // Columns count from Sunday, which a mirrored calendar shows on the right, so there kRight
  // passes -1 and kLeft 1.
  const int towardsEnd = calendar_.Port().Direction() == ReadingDirection::kRightToLeft ? -1 : 1;
  int reached = day;
  switch (move) {
    case DayMove::kNext: reached = day < Count() ? day + 1 : day; break;
    case DayMove::kPrevious: reached = day > 1 ? day - 1 : day; break;
    case DayMove::kUp: reached = grid.Step(day, -1, 0); break;
    case DayMove::kDown: reached = grid.Step(day, 1, 0); break;
    case DayMove::kLeft: reached = grid.Step(day, 0, -towardsEnd); break;
    case DayMove::kRight: reached = grid.Step(day, 0, towardsEnd); break;
  }
  // Next on the last day and Previous on day 1 leave reached unchanged, which becomes 0 here.
  return reached == day ? 0 : reached;
}

}  // namespace ostrel
