#pragma once

// Targets that write down what the day view and the month overview do to them.

#include <cstddef>
#include <string>
#include <vector>

#include "appointments/DayView.h"
#include "appointments/MonthOverview.h"

namespace ostrel::test {

struct RecordingDayView : DayViewTarget {
  void SetCaption(const std::string& caption) override { log.push_back("caption " + caption); }
  void SetPaneText(const std::string& text) override {
    if (text == refuse) throw Exception("Text exceeds memo capacity");
    log.push_back("pane " + text);
  }
  std::size_t PaneCapacity() const override { return capacity; }
  std::vector<std::string> log;
  // Not empty by default, because an empty day file sets an empty pane text, which would then be
  // refused.
  std::string refuse = "\n(nothing)";
  std::size_t capacity = 1000;
};

struct RecordingMonthList : MonthListTarget {
  void BeginRebuild() override { log.push_back("begin"); }
  void AppendRow(const std::string& caption, const std::vector<std::string>& subItems) override {
    if (caption == refuseRow) throw Exception("row refused");
    std::string row = "row " + caption + " [";
    // Sub-items are joined with bars: "a - b" and "b" give "[a - b|b]", none gives "[]".
    for (std::size_t i = 0; i < subItems.size(); ++i) row += (i > 0 ? "|" : "") + subItems[i];
    log.push_back(row + "]");
  }
  void EndRebuild() override { log.push_back("end"); }
  std::size_t ShownBytes() const override { return shownBytes; }
  std::vector<std::string> log;
  std::string refuseRow;
  std::size_t shownBytes = 1000;
};

}  // namespace ostrel::test
