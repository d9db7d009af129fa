#pragma once

#include <windows.h>

namespace ostrel::win32 {

// The pixel density the window is drawn at: its monitor's where the system tells it per window, else the screen's.
UINT WindowDpi(HWND window);

// A length laid out for 96 pixels per inch, at dpi.
inline int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

}  // namespace ostrel::win32
