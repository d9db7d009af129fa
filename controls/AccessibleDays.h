#pragma once

#include <string>

#include "controls/CalendarCore.h"
#include "controls/CalendarLayout.h"

namespace ostrel {

// The ways a screen reader moves from one day to another: through the days in order, or through the grid as seen.
enum class DayMove { kNext, kPrevious, kUp, kDown, kLeft, kRight };

struct DayStates {
  bool selected;
  bool focused;
};

// The calendar's days as assistive technology sees them, whatever its protocol: one child per day of the month,
// named with its full date; the blank cells are not there. The focused day is the selected one, while the
// calendar has the focus, and its description is the pane's text.
class AccessibleDays {
 public:
  explicit AccessibleDays(CalendarCore& calendar) : calendar_(calendar) {}

  int Count() const { return calendar_.Selection().Grid().DaysInMonth(); }
  bool Holds(int day) const { return day >= 1 && day <= Count(); }
  int Selected() const { return calendar_.Selection().Day(); }
  // The focused day, or 0 while the calendar has not the focus.
  int Focused() const { return calendar_.Port().Focused() ? Selected() : 0; }

  std::u16string Name(int day) const;
  std::u16string Description(int day) const;
  DayStates States(int day) const { return {day == Selected(), day == Focused()}; }
  // In the control's pixels.
  CellBox Location(int day) const;
  // The day under a point of the control, or 0 for none.
  int DayAt(int x, int y) const;
  // The day a move reaches, or 0 where it would stay on the day it starts from. Left and Right go as seen: in a
  // mirrored calendar the week runs from the right.
  int Reached(int day, DayMove move) const;
  // Takes a day as a click on it does.
  void Select(int day) { calendar_.Select(day); }

 private:
  CalendarCore& calendar_;
};

}  // namespace ostrel
