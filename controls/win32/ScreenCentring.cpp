/*
 * Centres a window by its outer frame, or leaves it in place when either rectangle cannot be read.
 */
#include "controls/win32/ScreenCentring.h"

namespace ostrel::win32 {

void CentreOnScreen(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT frame;
  if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor) ||
      !GetWindowRect(window, &frame)) {
    return;
  }
  const RECT& area = monitor.rcWork;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // A work area need not start at 0: from 1920 to 3840, a 400 wide window goes to 1920 + 760 =
  // 2680.
  SetWindowPos(window, nullptr, area.left + (area.right - area.left - width) / 2,
               area.top + (area.bottom - area.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ostrel::win32
