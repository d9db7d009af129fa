#pragma once

// What the window-level acceptance tests do to Ostrel's window, as a user would, on whichever toolkit it runs:
// the Qt driver works the widgets (offscreen), the Win32 one sends the window messages in-process.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"

namespace ostrel::test {

enum class Key { kLeft, kRight, kUp, kDown, kHome, kEnd, kPageUp, kPageDown };

// How to answer one modal window: type the folder into the folder dialog's path box first, if one is given (an
// empty one too), then press the button with this caption.
struct ModalAnswer {
  ModalAnswer(std::string button, std::optional<std::string> folder = std::nullopt)
      : button(std::move(button)), folder(std::move(folder)) {}

  std::string button;
  std::optional<std::string> folder;
};

// A modal window as the user saw it. Texts are UTF-8.
struct ModalSeen {
  std::string caption;
  std::string text;
};

class WindowDriver {
 public:
  virtual ~WindowDriver() = default;

  // Shows the window and waits until it is active, which is what fills it.
  virtual bool ShowAndActivate() = 0;
  virtual void ClickDay(int day) = 0;
  virtual void PressKey(Key key) = 0;

  // What the window shows, in UTF-8; each row as "date | appointment".
  virtual std::string Caption() = 0;
  virtual std::string Pane() = 0;
  virtual std::vector<std::string> Rows() = 0;
  virtual bool ListVisible() = 0;

  // Gives the window this client size and waits until it has it.
  virtual bool Resize(int width, int height) = 0;
  // Maximizes the window as its maximize box does and waits until it is.
  virtual bool Maximize() = 0;
  // Activates a window of another program's kind, then this one again, as a user switching windows does.
  virtual bool ActivateAnotherWindowAndBack() = 0;

  // Chooses the menu command and answers the modals it opens, in order; a modal without an answer is cancelled.
  // Every modal shown is in what comes back, those without an answer by their caption only.
  virtual std::vector<ModalSeen> Choose(const TMenuItem* item, const std::vector<ModalAnswer>& answers) = 0;
  // Whether the keyboard goes to the calendar, waiting a moment for the focus to come back to it.
  virtual bool CalendarHasFocus() = 0;
  // Closes the window as its close box does; false when it stays open.
  virtual bool Close() = 0;
};

// The driver of this build's toolkit for the window.
std::unique_ptr<WindowDriver> DriverFor(TForm1& form);

}  // namespace ostrel::test
