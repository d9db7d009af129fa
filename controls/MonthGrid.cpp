#include "controls/MonthGrid.h"

#include <QDate>

namespace ostrel {

MonthGrid::MonthGrid(int year, int month) {
  const QDate first(year, month, 1);
  offset_ = first.dayOfWeek() % kColumns;  // Sunday (7) opens the week
  daysInMonth_ = first.daysInMonth();
}

int MonthGrid::DayAt(int weekRow, int column) const {
  if (weekRow < 0 || weekRow >= kWeekRows || column < 0 || column >= kColumns) return 0;
  const int day = weekRow * kColumns + column - offset_ + 1;
  return day >= 1 && day <= daysInMonth_ ? day : 0;
}

int MonthGrid::Step(int day, int rowDelta, int columnDelta) const {
  const int target = DayAt(WeekRowOf(day) + rowDelta, ColumnOf(day) + columnDelta);
  return target ? target : day;
}

int MonthGrid::FirstInWeekRow(int day) const {
  const int row = WeekRowOf(day);
  for (int column = 0; column < kColumns; ++column) {
    if (const int found = DayAt(row, column)) return found;
  }
  return day;
}

int MonthGrid::LastInWeekRow(int day) const {
  const int row = WeekRowOf(day);
  for (int column = kColumns - 1; column >= 0; --column) {
    if (const int found = DayAt(row, column)) return found;
  }
  return day;
}

int MonthGrid::TopInColumn(int day) const {
  const int column = ColumnOf(day);
  for (int row = 0; row < kWeekRows; ++row) {
    if (const int found = DayAt(row, column)) return found;
  }
  return day;
}

int MonthGrid::BottomInColumn(int day) const {
  const int column = ColumnOf(day);
  for (int row = kWeekRows - 1; row >= 0; --row) {
    if (const int found = DayAt(row, column)) return found;
  }
  return day;
}

}  // namespace ostrel
