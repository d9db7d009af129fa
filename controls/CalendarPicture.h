#pragma once

#include <string>
#include <vector>

#include "controls/CalendarLayout.h"
#include "controls/CalendarSelection.h"
#include "controls/DayNames.h"

namespace ostrel {

// What a colour paints; each back-end takes its system's colour for it.
enum class CalendarColour { kWindow, kButtonFace, kButtonText, kWindowText, kHighlight, kHighlightText };

// A colour of the calendar's own, the same on every system.
struct Rgb {
  int red;
  int green;
  int blue;
  bool operator==(const Rgb&) const = default;
};

// The header's names are drawn in the control's font, the day numbers in one sized to fit the cells.
enum class CalendarFont { kControl, kNumbers };

// One step of painting the calendar, in the control's pixels: a box filled, a line drawn, a text centred in a box,
// or the focus frame around a box. A line is drawn in its own colour, everything else in a system colour.
struct PaintStep {
  enum class Kind { kFill, kLine, kText, kFocusFrame };
  Kind kind;
  CellBox box;
  GridLine line;
  CalendarColour colour;
  CalendarFont font;
  std::u16string text;
  Rgb lineColour{};
};

// The calendar's picture in painting order: the background, the header band, the grid's lines, the day names
// centred in the header's cells, then each day's number, the selected day's cell highlighted and, while the
// calendar has the focus, framed.
std::vector<PaintStep> PaintCalendar(const CalendarLayout& layout, const CalendarSelection& selection,
                                     const WeekdayNames& dayNames, bool focused);

}  // namespace ostrel
