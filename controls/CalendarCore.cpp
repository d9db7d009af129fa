/*
 * Links the selection to the screen: a mouse release, a key or a chosen day goes to the selection,
 * and its answer to Changed, which acts only on a real change.
 */
#include "controls/CalendarCore.h"

#include <utility>

#include "controls/Application.h"

namespace ostrel {

// dayNames_ copies from the member because the parameter has been moved from by then. Until
// FitTexts runs, the abbreviated names stand and numberPixels_ is 0.
CalendarCore::CalendarCore(const CalendarSelection& selection, DayNameForms dayNameForms, CalendarPort& port)
    : selection_(selection),
      dayNameForms_(std::move(dayNameForms)),
      dayNames_(dayNameForms_.abbreviated),
      port_(port) {}

void CalendarCore::FitTexts(int fontPixels, const TextWidth& width) {
  CalendarTexts texts = FitCalendarTexts(dayNameForms_, port_.Layout(), selection_.Grid(), fontPixels, width);
  dayNames_ = std::move(texts.dayNames);
  numberPixels_ = texts.numberPixels;
  port_.Repaint();
}

std::vector<PaintStep> CalendarCore::Picture() const {
  return PaintCalendar(port_.Layout(), selection_, dayNames_, port_.Focused());
}

void CalendarCore::Release(int x, int y) { Changed(selection_.Release(port_.Layout(), x, y)); }

void CalendarCore::Press(CalendarKey key) { Changed(selection_.Press(key, port_.Direction())); }

void CalendarCore::Select(int day) { Changed(selection_.Select(day)); }

void CalendarCore::Changed(bool changed) {
  if (!changed) return;
  port_.Repaint();
  // Guard accepts an empty OnChange and catches what a handler throws, so the announcement below
  // is still made.
  Guard(OnChange);
  port_.AnnounceSelection();
}

}  // namespace ostrel
