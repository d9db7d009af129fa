#pragma once

#include <QString>
#include <QTranslator>

#include <exception>
#include <functional>

#include "controls/ErrorDisplay.h"

namespace ostrel {

// The application object: the program's title, its icon, the platform's own texts in the user's language, and
// the error display behind the guard that every event handler runs under. Create it after the QApplication; one
// exists at a time.
class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The executable's name by the title rule; the caption of error boxes.
  const QString& Title() const { return title_; }

  // Replaces the error display; nullptr restores the modal message box. The display is not owned.
  void SetErrorDisplay(ErrorDisplay* display);

  // Shows an error that escaped a handler; never throws.
  void ShowException(std::exception_ptr error);

  // Runs the message loop until the main window closes.
  int Run();

 private:
  QString title_;
  QTranslator platformTexts_;
  MessageBoxErrorDisplay messageBox_;
  ErrorDisplay* display_ = &messageBox_;
};

// The running application object, or nullptr.
TApplication* Application();

// The title rule: the file name after the last path separator ('/' and, on Windows, '\'), cut at its first ".",
// every letter after the first in lower case.
QString ApplicationTitle(const QString& executablePath);

// Runs an event handler; whatever escapes it goes to the application's error display, so no exception ever
// crosses a Qt frame. The program then goes on with the next event.
void Guard(const std::function<void()>& handler);

}  // namespace ostrel
