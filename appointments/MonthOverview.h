#pragma once

#include <cstddef>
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
  // How many bytes of a day file a row can show; a day file is read no further, and the row holds the lines of
  // that much.
  virtual std::size_t ShownBytes() const { return std::string::npos; }
};

void ReadMonth(MonthListTarget& list, int month, int year);

}  // namespace ostrel
