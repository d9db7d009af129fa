#pragma once

#include <windows.h>

#include <string>

namespace ostrel::win32 {

// What the system's message box is made to look and answer like, whatever its own habits. Its buttons keep the
// system's captions, in the user's language.
struct MessageBoxLook {
  const char* caption;
  UINT type;          // MB_ buttons and icon
  int defaultAnswer;  // what Enter answers
  int escapeAnswer;   // what Esc answers: MessageBox ignores Esc without a Cancel button
};

// Shows the text (bytes of the ANSI code page) in a modal message box owned by the active window, centred on the
// screen, and returns the id of the button that ended it.
int ShowMessageBox(const std::string& text, const MessageBoxLook& look);

}  // namespace ostrel::win32
