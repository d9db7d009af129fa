#include "controls/CalendarLayout.h"

#include <algorithm>

namespace ostrel {

CalendarLayout::CalendarLayout(int width, int height)
    : pitch_(std::max(2, (std::min(width, height) - 1) / MonthGrid::kColumns)) {}

std::vector<GridLine> CalendarLayout::Lines() const {
  const int end = GridSize();
  std::vector<GridLine> lines;
  for (int i = 0; i <= MonthGrid::kColumns; ++i) lines.push_back({i * pitch_, pitch_, i * pitch_, end, false});
  for (int row = 2; row <= kGridRows; ++row) lines.push_back({0, row * pitch_, end, row * pitch_, false});
  for (int i = 0; i <= MonthGrid::kColumns; ++i) lines.push_back({i * pitch_, 0, i * pitch_, pitch_, true});
  lines.push_back({0, 0, end, 0, true});
  lines.push_back({0, pitch_, end, pitch_, true});
  return lines;
}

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
