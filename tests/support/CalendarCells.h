#pragma once

#include "controls/Calendar.h"
#include "controls/CalendarLayout.h"
#include "controls/MonthGrid.h"

namespace ostrel::test {

// Where the calendar shows a day, in its client pixels, as it paints it: for clicking the day as a user does.
inline CellBox CellOfDay(const TCalendar& calendar, int day) {
  const MonthGrid grid(calendar.Year(), calendar.Month());
  return calendar.Core().Port().Layout().Cell(grid.WeekRowOf(day) + 1, grid.ColumnOf(day));
}

}  // namespace ostrel::test
