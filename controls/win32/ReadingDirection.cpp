/*
 * Tells whether the user's interface language, or one given window, runs from right to left.
 */
#include <windows.h>

#include "controls/win32/Native.h"

namespace ostrel::win32 {

bool UserInterfaceReadsRightToLeft() {
  wchar_t language[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), language, LOCALE_NAME_MAX_LENGTH, 0) == 0) {
    return false;
  }
  DWORD layout = 0;
  // The number is written into the DWORD itself, whose size is given in wchar_t: 4 / 2 = 2. If the
  // call fails, layout stays 0.
  GetLocaleInfoEx(language, LOCALE_IREADINGLAYOUT | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&layout),
                  sizeof layout / sizeof(wchar_t));
  return layout == 1;  // 1: right to left
}

bool Mirrored(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0; }

}  // namespace ostrel::win32
