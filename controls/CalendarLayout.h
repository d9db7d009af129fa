#pragma once

#include <vector>

#include "controls/MonthGrid.h"

namespace ostrel {

// A cell of the calendar in the control's pixels.
struct CellBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int CentreX() const { return left + width / 2; }
  int CentreY() const { return top + height / 2; }
  bool operator==(const CellBox&) const = default;
};

// A grid line from one pixel to another, both drawn: black around the header, silver between day cells.
struct GridLine {
  int x1;
  int y1;
  int x2;
  int y2;
  bool header;
};

// Which way a window reads: a right-to-left one is mirrored whole, so the calendar's columns run from Sunday on
// the right, as Hebrew and Arabic calendars do.
enum class ReadingDirection { kLeftToRight, kRightToLeft };

// The calendar's square grid in a control of a given pixel size: the header row and the six week rows, square
// cells with 1-pixel lines between them, from the top left corner, or mirrored from the top right one. At the
// design size of 200 x 200 the cells are 27 x 27.
class CalendarLayout {
 public:
  static constexpr int kGridRows = MonthGrid::kWeekRows + 1;

  CalendarLayout(int width, int height, ReadingDirection direction = ReadingDirection::kLeftToRight);

  // Cells and their lines repeat every Pitch() pixels; the lines stand at multiples of it.
  int Pitch() const { return pitch_; }
  // Where the lines end: the grid's far edge.
  int GridSize() const { return MonthGrid::kColumns * pitch_; }
  // The grid's lines in drawing order: the header's last, over the day lines they meet.
  std::vector<GridLine> Lines() const;
  // The whole control, as wide and high as laid out.
  CellBox Bounds() const { return {0, 0, width_, height_}; }
  // The header row with its lines.
  CellBox Header() const;
  // A cell of the 7 x 7 grid, inside its lines; row 0 is the header, column 0 Sunday's.
  CellBox Cell(int row, int column) const;
  CellBox CellOfDay(const MonthGrid& grid, int day) const;
  // The day under a point, or 0 for the header, a blank cell or a point outside the grid.
  int DayAt(const MonthGrid& grid, int x, int y) const;

 private:
  // A pixel column, or a box, where the reading direction puts it.
  int Placed(int x) const { return mirrored_ ? width_ - 1 - x : x; }
  CellBox Placed(CellBox box) const;

  int width_;
  int height_;
  bool mirrored_;
  int pitch_;
};

}  // namespace ostrel
