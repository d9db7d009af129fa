#include "controls/CalendarLayout.h"

#include <algorithm>

namespace ostrel {

CalendarLayout::CalendarLayout(int width, int height)
    : pitch_(std::max(2, (std::min(width, height) - 1) / MonthGrid::kColumns)) {}

CellBox CalendarLayout::Cell(int row, int column) const {
  return {column * pitch_ + 1, row * pitch_ + 1, pitch_ - 1, pitch_ - 1};
}

CellBox CalendarLayout::CellOfDay(const MonthGrid& grid, int day) const {
  return Cell(grid.WeekRowOf(day) + 1, grid.ColumnOf(day));
}

int CalendarLayout::DayAt(const MonthGrid& grid, int x, int y) const {
  if (x < 0 || y < 0) return 0;
  return grid.DayAt(y / pitch_ - 1, x / pitch_);
}

}  // namespace ostrel
