#pragma once

#include <string>
#include <vector>

#include "controls/Application.h"

namespace ostrel::test {

// Stands in for the modal error box: records what would have been shown.
class ErrorRecorder : public ErrorDisplay {
 public:
  void ShowError(const std::string& caption, const std::string& text) override {
    captions.push_back(caption);
    texts.push_back(text);
  }
  std::vector<std::string> captions;
  std::vector<std::string> texts;
};

}  // namespace ostrel::test
