/*
 * Shows errors in a modal box with a single OK button, which both Enter and Esc answer.
 */
#include "controls/Application.h"
#include "controls/win32/CentredMessageBox.h"

namespace ostrel {
namespace {

class MessageBoxErrorDisplay : public ErrorDisplay {
 public:
  void ShowError(const std::string& caption, const std::string& text) override {
    // Borrows the caption's characters, which outlast the modal call.
    const win32::MessageBoxLook look{caption.c_str(), MB_OK | MB_ICONERROR, IDOK, IDOK};
    win32::ShowMessageBox(text, look);
  }
};

}  // namespace

ErrorDisplay& SystemErrorDisplay() {
  static MessageBoxErrorDisplay display;
  return display;
}

}  // namespace ostrel
