#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace ostrel {

// Where an error that escaped an event handler is shown. The program uses the system's modal error box; tests
// install a recorder instead. Caption and text are bytes, as the program holds them.
class ErrorDisplay {
 public:
  virtual ~ErrorDisplay() = default;
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
};

// The modal error box of the toolkit: the text, the caption, the error icon and one OK; every other window of the
// program is disabled while it is open.
ErrorDisplay& SystemErrorDisplay();

// The application object: the program's title, its icon, the platform's own texts in the user's language, and
// the error display behind the guard that every
// event handler runs under. One exists at a time.
class TApplication {
 public:
  class Native;

  // Starts the toolkit for the program.
  TApplication(int& argc, char** argv);
  // Joins a toolkit that is already running (as a test's).
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The executable's name by the title rule; the caption of error boxes.
  const std::string& Title() const { return title_; }

  // Replaces the error display; nullptr restores the system's. The display is not owned.
  void SetErrorDisplay(ErrorDisplay* display);

  // Shows an error that escaped a handler; never throws.
  void ShowException(std::exception_ptr error);

  // Runs the message loop until the main window closes; the process's exit code. On Qt an application that started
  // the toolkit and ran its loop ends the process with that code when it goes, without tearing the toolkit down.
  int Run();

  Native& GetNative() const { return *native_; }

 private:
  void Register();
  void Unregister();

  std::unique_ptr<Native> native_;
  std::string title_;
  // Taken where the back-end constructs the object, so that the neutral code needs nothing of the back-end.
  ErrorDisplay* const system_ = &SystemErrorDisplay();
  ErrorDisplay* display_ = system_;
};

// The running application object, or nullptr.
TApplication* Application();

// How the toolkit reads a title's bytes: how many bytes its first character takes, and the text in lower case.
struct TitleLetters {
  std::function<std::size_t(const std::string& title)> firstCharacterBytes;
  std::function<std::string(const std::string& text)> lowerCase;
};
// The back-end's.
const TitleLetters& ToolkitLetters();

// The title rule: the executable's file title (see ExecutableFileTitle), every letter after the first in lower
// case, in the toolkit's own letter case.
std::string ApplicationTitle(const std::string& executablePath, const TitleLetters& letters);

// Runs an event handler; whatever escapes it goes to the application's error display, so no exception ever
// crosses a frame of the toolkit. The program then goes on with the next event.
void Guard(const std::function<void()>& handler);

}  // namespace ostrel
