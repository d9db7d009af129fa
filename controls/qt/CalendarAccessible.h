#pragma once

namespace ostrel::qt {

class TCalendar;

// What a screen reader sees of the calendar: a table whose cells are the month's days, each named with its full
// date in the user's locale; the blank cells are not there. Installed once, before the first calendar is shown.
void InstallCalendarAccessibility();

// Tells assistive technology that the calendar's selected day is now another: the new day's cell is selected,
// and focused while the calendar has the keyboard focus.
void AnnounceSelectedDay(TCalendar& calendar);

}  // namespace ostrel::qt
