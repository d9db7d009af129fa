#pragma once

#include <windows.h>

namespace ostrel::win32 {

// Moves the whole framed window to the centre of the work area of the monitor it is on.
void CentreOnScreen(HWND window);

}  // namespace ostrel::win32
