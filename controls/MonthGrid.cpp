/*
 * Lays a month out in week rows and moves a day through them by key. The constructor sets the
 * blank cells before the 1st and the month's length; DayAt turns a cell into a day, or 0 for a
 * blank, and the moves all rest on it. A move that finds no day returns the one it started from.
 */
#include "controls/MonthGrid.h"

#include <chrono>

namespace ostrel {

MonthGrid::MonthGrid(int year, int month) {
  using namespace std::chrono;
  // The month must be 1 to 12: the last day of an invalid year_month is unspecified.
  const year_month yearMonth{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}};
  offset_ = static_cast<int>(weekday{sys_days{yearMonth / 1}}.c_encoding());  // Sunday (0) opens the week
  daysInMonth_ = static_cast<int>(static_cast<unsigned>((yearMonth / last).day()));
}

int MonthGrid::DayAt(int weekRow, int column) const {
  if (weekRow < 0 || weekRow >= kWeekRows || column < 0 || column >= kColumns) return 0;
  // If the 1st is a Wednesday, offset_ is 3: in row 0, column 3 gives 3 - 3 + 1 = 1 and column 2
  // gives 0, a blank.
  const int day = weekRow * kColumns + column - offset_ + 1;
  return day >= 1 && day <= daysInMonth_ ? day : 0;
}

int MonthGrid::Step(int day, int rowDelta, int columnDelta) const {
  // Right from the last column is off the grid, so the day stays and does not wrap to the next
  // row.
  const int target = DayAt(WeekRowOf(day) + rowDelta, ColumnOf(day) + columnDelta);
  return target ? target : day;
}

// Scanning starts at the row's edge, so Home in a first week passes the leading blanks to the 1st.
int MonthGrid::FirstInWeekRow(int day) const { return FirstDayAlong(WeekRowOf(day), 0, 0, 1, day); }

int MonthGrid::LastInWeekRow(int day) const { return FirstDayAlong(WeekRowOf(day), kColumns - 1, 0, -1, day); }

int MonthGrid::TopInColumn(int day) const { return FirstDayAlong(0, ColumnOf(day), 1, 0, day); }

int MonthGrid::BottomInColumn(int day) const { return FirstDayAlong(kWeekRows - 1, ColumnOf(day), -1, 0, day); }

int MonthGrid::DayAfter(CalendarKey key, int day) const {
  switch (key) {
    case CalendarKey::kLeft: return Step(day, 0, -1);
    case CalendarKey::kRight: return Step(day, 0, 1);
    case CalendarKey::kUp: return Step(day, -1, 0);
    case CalendarKey::kDown: return Step(day, 1, 0);
    case CalendarKey::kHome: return FirstInWeekRow(day);
    case CalendarKey::kEnd: return LastInWeekRow(day);
    case CalendarKey::kPageUp: return TopInColumn(day);
    case CalendarKey::kPageDown: return BottomInColumn(day);
  }
  return day;
}

// Walks from a cell to the first day found. One of the steps must be nonzero, or a blank start
// would loop forever.
int MonthGrid::FirstDayAlong(int row, int column, int rowStep, int columnStep, int otherwise) const {
  for (; row >= 0 && row < kWeekRows && column >= 0 && column < kColumns; row += rowStep, column += columnStep) {
    if (const int found = DayAt(row, column)) return found;
  }
  return otherwise;
}

}  // namespace ostrel
