#pragma once

#include <cstddef>
#include <string>

#include "platform/Errors.h"

namespace ostrel {

// What the day view needs of the window.
struct DayViewTarget {
  virtual ~DayViewTarget() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetPaneText(const std::string& text) = 0;  // may throw "Text exceeds memo capacity"
  // The longest text, every break counted as CR LF, that the pane takes: a day file is read one byte past it at
  // most, enough for the pane to refuse a longer one.
  virtual std::size_t PaneCapacity() const { return std::string::npos - 1; }
};

void ReadDay(DayViewTarget& view, int day, int month, int year);

}  // namespace ostrel
