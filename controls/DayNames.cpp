/*
 * Chooses header names and a number size that fit the calendar's cells, measuring texts with the
 * caller's width function. The names are gathered beforehand in three forms, ordered from Sunday;
 * FitCalendarTexts then picks among them and scales the day numbers separately.
 */
#include "controls/DayNames.h"

#include <algorithm>
#include <set>

namespace ostrel {
namespace {

bool IsDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9) ||
         (c >= 0xFF10 && c <= 0xFF19);
}

// all_of is true for an empty range, so an empty name is excluded first.
bool IsNumber(const std::u16string& name) { return !name.empty() && std::all_of(name.begin(), name.end(), IsDigit); }

bool AreDistinct(const WeekdayNames& names) { return std::set(names.begin(), names.end()).size() == names.size(); }

// The first letters of a name, never half of a surrogate pair.
std::u16string Beginning(const std::u16string& name, std::size_t letters) {
  std::size_t end = 0;
  for (std::size_t taken = 0; taken < letters && end < name.size(); ++taken) {
    // A high surrogate counts as a pair only with a unit after it, so one at the very end never
    // pushes end past the size.
    const bool pair = name[end] >= 0xD800 && name[end] <= 0xDBFF && end + 1 < name.size();
    end += pair ? 2 : 1;
  }
  return name.substr(0, end);
}

WeekdayNames Beginnings(const WeekdayNames& names, std::size_t letters) {
  WeekdayNames cut;
  std::transform(names.begin(), names.end(), cut.begin(),
                 [letters](const std::u16string& name) { return Beginning(name, letters); });
  return cut;
}

bool Readable(const WeekdayNames& names) {
  return AreDistinct(names) && std::none_of(names.begin(), names.end(), IsNumber);
}

bool AllFit(const WeekdayNames& names, int cellWidth, const TextWidth& width) {
  return std::all_of(names.begin(), names.end(), [&](const std::u16string& name) { return width(name) <= cellWidth; });
}

WeekdayNames FromSunday(DayNameForm form, const LocaleDayName& name) {
  WeekdayNames names;
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    // The index passed to name counts from Monday: column 0 asks for (0 + 6) % 7 = 6, Sunday, and
    // column 1 for 0.
    names.at(static_cast<std::size_t>(column)) = name(form, (column + 6) % 7);
  }
  return names;
}

}  // namespace

DayNameForms DayNameFormsOf(const LocaleDayName& name) {
  return {FromSunday(DayNameForm::kFull, name), FromSunday(DayNameForm::kAbbreviated, name),
          FromSunday(DayNameForm::kNarrow, name)};
}

WeekdayNames ChooseDayNames(const DayNameForms& forms, int cellWidth, const TextWidth& width) {
  // The seven names pass or fail together: one that is too wide, or two that coincide once cut,
  // drop the whole set for the next, so the header never mixes forms.
  for (const WeekdayNames& names : {forms.abbreviated, Beginnings(forms.abbreviated, 2), forms.narrow}) {
    if (Readable(names) && AllFit(names, cellWidth, width)) return names;
  }
  // No set passed. Narrow names are now accepted even if they repeat, as S for Sunday and
  // Saturday, or are too wide, but not if one is a number.
  if (std::none_of(forms.narrow.begin(), forms.narrow.end(), IsNumber)) return forms.narrow;
  return Beginnings(forms.full, 1);
}

int DayNumberPixelSize(int fontPixels, int cellWidth, int daysInMonth, const TextWidth& width) {
  // A quarter of the cell stays free, so that two-digit numbers in adjacent cells never read as one.
  const int room = cellWidth - cellWidth / 4;
  int widest = 0;
  for (int day = 1; day <= daysInMonth; ++day) {
    const std::string digits = std::to_string(day);
    widest = std::max(widest, width(std::u16string(digits.begin(), digits.end())));
  }
  if (widest <= room) return fontPixels;
  // For a cell of 27 the room is 27 - 6 = 21; a widest number of 28 at font size 16 gives 16 * 21
  // / 28 = 12. Multiplying first keeps the integer division from rounding the ratio to 0.
  return std::max(1, fontPixels * room / widest);
}

CalendarTexts FitCalendarTexts(const DayNameForms& forms, const CalendarLayout& layout, const MonthGrid& grid,
                               int fontPixels, const TextWidth& width) {
  const int cellWidth = layout.Cell(0, 0).width;
  return {ChooseDayNames(forms, cellWidth, width),
          DayNumberPixelSize(fontPixels, cellWidth, grid.DaysInMonth(), width)};
}

}  // namespace ostrel
