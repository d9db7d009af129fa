#pragma once

#include <string>
#include <vector>

#include "platform/Errors.h"

namespace ostrel {

// What the month overview needs of the list.
struct MonthListTarget {
  virtual ~MonthListTarget() = default;
  virtual void BeginRebuild() = 0;  // hide, begin batch update, remove all rows
  virtual void AppendRow(const std::string& caption, const std::vector<std::string>& subItems) = 0;
  virtual void EndRebuild() = 0;  // end batch update, show; runs on the error path too
};

void ReadMonth(MonthListTarget& list, int month, int year);

}  // namespace ostrel
