/*
 * Derives the grid's lines, cells and hit tests from one number, the pitch. Positions are worked
 * out from left to right and mirrored last by Placed; DayAt mirrors the point first, then divides.
 */
#include "controls/CalendarLayout.h"

#include <algorithm>
#include <utility>

namespace ostrel {

// One pixel is kept for the closing line: 200 pixels give (200 - 1) / 7 = 28, so the last line
// stands at 196. The minimum of 2 leaves a cell one pixel and DayAt a divisor above zero.
CalendarLayout::CalendarLayout(int width, int height, ReadingDirection direction)
    : width_(width),
      height_(height),
      mirrored_(direction == ReadingDirection::kRightToLeft),
      pitch_(std::max(2, (std::min(width, height) - 1) / MonthGrid::kColumns)) {}

std::vector<GridLine> CalendarLayout::Lines() const {
  const int end = GridSize();
  std::vector<GridLine> lines;
  for (int i = 0; i <= MonthGrid::kColumns; ++i) lines.push_back({i * pitch_, pitch_, i * pitch_, end, false});
  for (int row = 2; row <= kGridRows; ++row) lines.push_back({0, row * pitch_, end, row * pitch_, false});
  for (int i = 0; i <= MonthGrid::kColumns; ++i) lines.push_back({i * pitch_, 0, i * pitch_, pitch_, true});
  lines.push_back({0, 0, end, 0, true});
  lines.push_back({0, pitch_, end, pitch_, true});
  for (GridLine& line : lines) {
    line.x1 = Placed(line.x1);
    line.x2 = Placed(line.x2);
    // Mirroring turns a horizontal line's ends round; the swap keeps x1 the left one.
    if (line.x1 > line.x2) std::swap(line.x1, line.x2);
  }
  return lines;
}

CellBox CalendarLayout::Placed(CellBox box) const {
  if (mirrored_) box.left = width_ - box.left - box.width;
  return box;
}

CellBox CalendarLayout::Header() const { return Placed({0, 0, GridSize() + 1, pitch_ + 1}); }

CellBox CalendarLayout::Cell(int row, int column) const {
  return Placed({column * pitch_ + 1, row * pitch_ + 1, pitch_ - 1, pitch_ - 1});
}

CellBox CalendarLayout::CellOfDay(const MonthGrid& grid, int day) const {
  return Cell(grid.WeekRowOf(day) + 1, grid.ColumnOf(day));
}

int CalendarLayout::DayAt(const MonthGrid& grid, int x, int y) const {
  const int gridX = Placed(x);
  // Division truncates towards zero, so x = -5 would otherwise count as column 0.
  if (gridX < 0 || y < 0) return 0;
  return grid.DayAt(y / pitch_ - 1, gridX / pitch_);
}

}  // namespace ostrel
