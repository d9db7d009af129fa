#pragma once

#include <string>

namespace ostrel::win32 {

struct OkCancelCaptions {
  std::wstring ok;
  std::wstring cancel;
};

// OK and Cancel as the system captions them in the user's language, for dialogs of the program's own. Read from
// the system's own message box, which is ended before it shows: Windows also offers them through user32's
// MB_GetString, but Wine has neither that nor the strings in user32's string table, while both give every message
// box the system's captions.
// Read once per run; the box is never active and takes no focus, so a screen reader hears nothing of it.
const OkCancelCaptions& SystemOkCancelCaptions();
// Read anew.
OkCancelCaptions ReadSystemOkCancelCaptions();

}  // namespace ostrel::win32
