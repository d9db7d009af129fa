#pragma once

namespace ostrel::qt {

class CalendarView;

// What a screen reader sees of the calendar: a panel holding the month's days as table cells in week rows, each
// named with its full date in the user's locale; the blank cells are not there. Installed once, before the first
// calendar is shown.
void InstallCalendarAccessibility();

// Tells assistive technology that the calendar's selected day is now another: the new day's cell is selected,
// and focused while the calendar has the keyboard focus.
void AnnounceSelectedDay(CalendarView& calendar);

// Tells assistive technology that the selected day has the focus, as the calendar gets the keyboard focus.
void AnnounceFocusedDay(CalendarView& calendar);

}  // namespace ostrel::qt
