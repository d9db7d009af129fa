#pragma once

namespace ostrel {

// The keys that move a calendar's selection, whatever the toolkit calls them.
enum class CalendarKey { kLeft, kRight, kUp, kDown, kHome, kEnd, kPageUp, kPageDown };

// One month laid out in week rows from Sunday: the 1st sits in the first row under its weekday; cells before
// the 1st and after the last day are blank. Moves never leave the month and never land on a blank cell.
class MonthGrid {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kWeekRows = 6;

  MonthGrid(int year, int month);

  int DaysInMonth() const { return daysInMonth_; }
  // The day in a cell, or 0 for a blank cell or one outside the grid.
  int DayAt(int weekRow, int column) const;
  int WeekRowOf(int day) const { return (offset_ + day - 1) / kColumns; }
  int ColumnOf(int day) const { return (offset_ + day - 1) % kColumns; }

  // The day in the adjacent cell, or the same day when that cell is blank or outside.
  int Step(int day, int rowDelta, int columnDelta) const;
  int FirstInWeekRow(int day) const;
  int LastInWeekRow(int day) const;
  int TopInColumn(int day) const;
  int BottomInColumn(int day) const;
  // Where a key moves the selection from a day: arrows to the adjacent cell, Home and End to the ends of the week
  // row, Page Up and Page Down to the ends of the column.
  int DayAfter(CalendarKey key, int day) const;

 private:
  // The first day met walking the grid from a cell in steps, or otherwise when the walk meets none.
  int FirstDayAlong(int row, int column, int rowStep, int columnStep, int otherwise) const;

  int offset_;  // blank cells before the 1st
  int daysInMonth_;
};

}  // namespace ostrel
