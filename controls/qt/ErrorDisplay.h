#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ostrel {

// Where an error that escaped an event handler is shown. The program uses a modal message box; tests install a
// recorder instead.
class ErrorDisplay {
 public:
  virtual ~ErrorDisplay() = default;
  virtual void ShowError(const QString& caption, const QString& text) = 0;
};

// The modal error box: the text, the caption, the error icon and one OK; every other window is disabled while
// it is open.
class MessageBoxErrorDisplay : public ErrorDisplay {
 public:
  void ShowError(const QString& caption, const QString& text) override;
};

// The message as the error box shows it: a "." is appended when the last byte sorts after ".".
std::string ErrorBoxText(std::string_view message);

}  // namespace ostrel
