#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "controls/CalendarLayout.h"
#include "controls/MonthGrid.h"

namespace ostrel {

// Seven names, Sunday first.
using WeekdayNames = std::array<std::u16string, MonthGrid::kColumns>;
// How wide a text is drawn in the control's font, in pixels.
using TextWidth = std::function<int(std::u16string_view)>;

// The day names as the user's locale gives them.
struct DayNameForms {
  WeekdayNames full;
  WeekdayNames abbreviated;
  WeekdayNames narrow;
};

enum class DayNameForm { kFull, kAbbreviated, kNarrow };
// The locale's name of a weekday in a form, the weekday counted from Monday (0) to Sunday (6) as the systems count.
using LocaleDayName = std::function<std::u16string(DayNameForm form, int fromMonday)>;
// The three forms, each Sunday first.
DayNameForms DayNameFormsOf(const LocaleDayName& name);

// The header's names for cells cellWidth pixels wide: of the abbreviated names, those cut to two letters and the
// narrow names, the first that are seven distinct names, none of them a number, that all fit. Where none do, the
// narrow names; where those are numbers, the first letter of each full name.
WeekdayNames ChooseDayNames(const DayNameForms& forms, int cellWidth, const TextWidth& width);

// The pixel size to draw day numbers in: the font's, or smaller where the month's widest number would leave no
// visible gap to its neighbours in cells cellWidth pixels wide. width measures in the font's size.
int DayNumberPixelSize(int fontPixels, int cellWidth, int daysInMonth, const TextWidth& width);

// What a calendar laid out so shows in a font of fontPixels: the header's names and the day numbers' size, both
// fitted to the width of its cells.
struct CalendarTexts {
  WeekdayNames dayNames;
  int numberPixels;
};
CalendarTexts FitCalendarTexts(const DayNameForms& forms, const CalendarLayout& layout, const MonthGrid& grid,
                               int fontPixels, const TextWidth& width);

}  // namespace ostrel
