#pragma once

#include <windows.h>

#include "controls/AccessibleDays.h"

namespace ostrel::win32 {

class CalendarAccessible;

// The calendar to Microsoft Active Accessibility: a list with one item per day of the month, made at the first
// request. A client may hold the object after the window is gone; it is cut off from the calendar then.
class CalendarAccessibility {
 public:
  CalendarAccessibility(HWND window, AccessibleDays& days) : window_(window), days_(days) {}
  ~CalendarAccessibility();

  // The answer to WM_GETOBJECT.
  LRESULT Answer(WPARAM wParam, LPARAM lParam);
  // Tells the clients listening which day is selected now, and that it has the focus where the calendar has.
  void SelectionChanged() const;
  void FocusTaken() const;

  CalendarAccessibility(const CalendarAccessibility&) = delete;
  CalendarAccessibility& operator=(const CalendarAccessibility&) = delete;

 private:
  HWND window_;
  AccessibleDays& days_;
  CalendarAccessible* object_ = nullptr;
};

}  // namespace ostrel::win32
