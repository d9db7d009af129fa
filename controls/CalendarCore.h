#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/CalendarLayout.h"
#include "controls/CalendarPicture.h"
#include "controls/CalendarSelection.h"
#include "controls/DayNames.h"

namespace ostrel {

// What the calendar's core asks of the back-end's control: its state on screen and the native side of a change.
class CalendarPort {
 public:
  // The cells in the control's pixels as they are now.
  virtual CalendarLayout Layout() const = 0;
  // The way Left and Right go: in a mirrored calendar Right goes back a day.
  virtual ReadingDirection Direction() const = 0;
  virtual bool Focused() const = 0;
  virtual void Repaint() = 0;
  // Tells assistive technology which day is selected now.
  virtual void AnnounceSelection() = 0;
  // A date as the user's locale writes it in full; weekday 0 is Sunday.
  virtual std::u16string LongDate(int year, int month, int day, int weekday) const = 0;
  // The text of the pane that shows the selected day's appointments, or nothing.
  virtual std::u16string SelectedDayDescription() const = 0;

 protected:
  ~CalendarPort() = default;
};

// The calendar without its toolkit: the selected day and how it changes, the header's texts fitted to the cells,
// and the picture. A change repaints, then raises OnChange under the guard, then tells assistive technology, so
// that a screen reader finds the new day's appointments in the pane.
class CalendarCore {
 public:
  CalendarCore(const CalendarSelection& selection, DayNameForms dayNameForms, CalendarPort& port);

  // Raised, under the guard, exactly when the selected day changes to another day.
  std::function<void()> OnChange;

  const CalendarSelection& Selection() const { return selection_; }
  const CalendarPort& Port() const { return port_; }
  const std::u16string& DayName(int column) const { return dayNames_.at(column); }
  int NumberPixels() const { return numberPixels_; }

  // Fits the header's names and the day numbers' size to the cells, for the control's font fontPixels high that
  // width measures in; then repaints.
  void FitTexts(int fontPixels, const TextWidth& width);
  std::vector<PaintStep> Picture() const;

  // The mouse button released at a point, a key, or a day taken as a click takes it.
  void Release(int x, int y);
  void Press(CalendarKey key);
  void Select(int day);

 private:
  void Changed(bool changed);

  CalendarSelection selection_;
  DayNameForms dayNameForms_;
  WeekdayNames dayNames_;
  int numberPixels_ = 0;
  CalendarPort& port_;
};

}  // namespace ostrel
