#pragma once

#include <functional>
#include <string_view>

#include "controls/CalendarCore.h"
#include "controls/Control.h"

namespace ostrel {

class TMemo;

// What the calendar asks of its window: the core the window paints and hands its input to, and the pane whose text
// the window gives a screen reader as the selected day's description.
class CalendarPeer : public TControl::Peer {
 public:
  virtual CalendarCore& Core() = 0;
  virtual const CalendarCore& Core() const = 0;
  virtual void DescribeBy(const TMemo& pane) = 0;
};

// The month calendar: a header row of the locale's day names, as short as the cells need, and six week rows from
// Sunday. It holds today's local date from its creation on and offers no way to another month; the user moves the
// selected day with the mouse (taken on release) and the arrow keys, Home, End, Page Up and Page Down.
class TCalendar : public TControl {
 public:
  explicit TCalendar(TForm& owner);
  // A calendar that starts on another date, for tests; the program's always starts on today's.
  TCalendar(TForm& owner, int year, int month, int day);

  int Day() const;
  int Month() const;
  int Year() const;

  // Raised, under the guard, exactly when the selected day changes to another day.
  std::function<void()> OnChange;

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);

  // The pane that shows the selected day's appointments: a screen reader says its text with the day.
  void DescribeSelectedDayBy(const TMemo& pane);

  // What the calendar shows and where: its day names and cells, for what reads it as the user sees it.
  const CalendarCore& Core() const { return Peer().Core(); }

 private:
  CalendarPeer& Peer() const { return static_cast<CalendarPeer&>(GetPeer()); }
  void Listen();
};

}  // namespace ostrel
