/*
 * Turns the layout, the selection and the day names into a flat list of paint steps, without
 * drawing anything itself. Later steps cover earlier ones, so the backgrounds come first, then the
 * lines, then the texts. Every call builds the whole list anew.
 */
#include "controls/CalendarPicture.h"

#include <string>

namespace ostrel {
namespace {

// Black around the header and silver between the days, whatever the system's colours.
constexpr Rgb kHeaderLineColour{0x00, 0x00, 0x00};
constexpr Rgb kDayLineColour{0xC0, 0xC0, 0xC0};

PaintStep Fill(const CellBox& box, CalendarColour colour) {
  return {PaintStep::Kind::kFill, box, {}, colour, CalendarFont::kControl, {}};
}

PaintStep Text(const CellBox& box, std::u16string text, CalendarColour colour, CalendarFont font) {
  return {PaintStep::Kind::kText, box, {}, colour, font, std::move(text)};
}

std::u16string Number(int day) {
  const std::string digits = std::to_string(day);
  // Decimal digits are ASCII, so each char widens to one UTF-16 unit unchanged.
  return {digits.begin(), digits.end()};
}

}  // namespace

std::vector<PaintStep> PaintCalendar(const CalendarLayout& layout, const CalendarSelection& selection,
                                     const WeekdayNames& dayNames, bool focused) {
  std::vector<PaintStep> steps{Fill(layout.Bounds(), CalendarColour::kWindow),
                               Fill(layout.Header(), CalendarColour::kButtonFace)};
  for (const GridLine& line : layout.Lines()) {
    // The system colour and the font are mere fillers here; the last member, lineColour, carries
    // the line's colour.
    steps.push_back({PaintStep::Kind::kLine,
                     {},
                     line,
                     {},
                     CalendarFont::kControl,
                     {},
                     line.header ? kHeaderLineColour : kDayLineColour});
  }
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    // Column 0 is Sunday's in both the layout and the names, so one index serves both.
    steps.push_back(
        Text(layout.Cell(0, column), dayNames[column], CalendarColour::kButtonText, CalendarFont::kControl));
  }
  const MonthGrid& grid = selection.Grid();
  for (int day = 1; day <= grid.DaysInMonth(); ++day) {
    const CellBox cell = layout.CellOfDay(grid, day);
    const bool selected = day == selection.Day();
    // The fill must precede the number or it would hide it. The cell lies inside its lines, so the
    // highlight leaves them intact.
    if (selected) steps.push_back(Fill(cell, CalendarColour::kHighlight));
    steps.push_back(Text(cell, Number(day), selected ? CalendarColour::kHighlightText : CalendarColour::kWindowText,
                         CalendarFont::kNumbers));
    if (selected && focused) {
      steps.push_back(
          {PaintStep::Kind::kFocusFrame, cell, {}, CalendarColour::kHighlightText, CalendarFont::kControl, {}});
    }
  }
  return steps;
}

}  // namespace ostrel
