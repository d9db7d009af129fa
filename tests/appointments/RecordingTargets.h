#pragma once

// Targets that write down what the day view and the month overview do to them.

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
  std::vector<std::string> log;
  std::string refuse = "\n(nothing)";
};

struct RecordingMonthList : MonthListTarget {
  void BeginRebuild() override { log.push_back("begin"); }
  void AppendRow(const std::string& caption, const std::vector<std::string>& subItems) override {
    if (caption == refuseRow) throw Exception("row refused");
    std::string row = "row " + caption + " [";
    for (std::size_t i = 0; i < subItems.size(); ++i) row += (i > 0 ? "|" : "") + subItems[i];
    log.push_back(row + "]");
  }
  void EndRebuild() override { log.push_back("end"); }
  std::vector<std::string> log;
  std::string refuseRow;
};

}  // namespace ostrel::test
