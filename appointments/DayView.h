#pragma once

#include <string>

#include "platform/Errors.h"

namespace ostrel {

// What the day view needs of the window.
struct DayViewTarget {
  virtual ~DayViewTarget() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetPaneText(const std::string& text) = 0;  // may throw "Text exceeds memo capacity"
};

void ReadDay(DayViewTarget& view, int day, int month, int year);

}  // namespace ostrel
