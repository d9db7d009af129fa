#pragma once

#include <windows.h>

#include <string>

#include "controls/CalendarLayout.h"
#include "controls/CalendarSelection.h"

namespace ostrel::win32 {

// What the calendar's accessible object reads of the calendar and asks of it.
class CalendarAccess {
 public:
  virtual const CalendarSelection& Selection() const = 0;
  // The cells in the window's client pixels.
  virtual CalendarLayout Layout() const = 0;
  // Takes a day as a click on it does.
  virtual void SelectDay(int day) = 0;
  // What a screen reader says with the selected day (its appointments), or nothing.
  virtual std::wstring SelectedDayDescription() const = 0;

 protected:
  ~CalendarAccess() = default;
};

class CalendarAccessible;

// The calendar to Microsoft Active Accessibility: a list with one item per day of the month, made at the first
// request. A client may hold the object after the window is gone; it is cut off from the calendar then.
class CalendarAccessibility {
 public:
  CalendarAccessibility(HWND window, CalendarAccess& access) : window_(window), access_(access) {}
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
  CalendarAccess& access_;
  CalendarAccessible* object_ = nullptr;
};

}  // namespace ostrel::win32
