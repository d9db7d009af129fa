/*
 * Shows the system's message box with chosen answers for Enter and Esc, centred on the screen. A
 * hook on the calling thread subclasses the first dialog created and then removes itself; BoxProc
 * adjusts that box until it is destroyed. The hook and the look travel in thread-local variables,
 * because a hook procedure receives no data of its own.
 */
#include "controls/win32/CentredMessageBox.h"

#include <commctrl.h>

#include <cstring>

#include "controls/OpenBoxes.h"
#include "controls/win32/ScreenCentring.h"

namespace ostrel::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

thread_local HHOOK pendingHook = nullptr;
thread_local const MessageBoxLook* pendingLook = nullptr;

bool IsDialog(HWND window) {
  char name[16] = {};
  // A longer class name is cut to 15 characters, so it cannot match by accident.
  return GetClassNameA(window, name, sizeof name) > 0 && std::strcmp(name, "#32770") == 0;
}

LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  const auto& look = *reinterpret_cast<const MessageBoxLook*>(data);
  switch (message) {
    case WM_INITDIALOG: {
      // The box places itself while it initialises; the default and the centring come after that.
      const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
      SendMessageA(box, DM_SETDEFID, static_cast<WPARAM>(look.defaultAnswer), 0);
      CentreOnScreen(box);
      return result;
    }
    case WM_COMMAND:
      // Esc arrives as IDCANCEL even without such a button; with escapeAnswer IDNO it becomes a
      // click on No.
      if (LOWORD(wParam) == IDCANCEL && look.escapeAnswer != IDCANCEL) {
        return DefSubclassProc(box, message, MAKEWPARAM(look.escapeAnswer, BN_CLICKED),
                               reinterpret_cast<LPARAM>(GetDlgItem(box, look.escapeAnswer)));
      }
      break;
    case WM_NCDESTROY: RemoveWindowSubclass(box, BoxProc, kSubclassId); break;
  }
  return DefSubclassProc(box, message, wParam, lParam);
}

// Catches the box as it is created, before it initialises, and lets go of every later window.
LRESULT CALLBACK OnCreateWindow(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = pendingHook;
  if (code == HCBT_CREATEWND && IsDialog(reinterpret_cast<HWND>(wParam)) && pendingLook != nullptr) {
    // Only the pointer is kept: the look must live until the box closes, which the modal call
    // ensures.
    SetWindowSubclass(reinterpret_cast<HWND>(wParam), BoxProc, kSubclassId, reinterpret_cast<DWORD_PTR>(pendingLook));
    UnhookWindowsHookEx(pendingHook);
    pendingHook = nullptr;
    pendingLook = nullptr;
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

int ShowMessageBox(const std::string& text, const MessageBoxLook& look) {
  const HWND owner = GetActiveWindow();
  pendingLook = &look;
  pendingHook = SetWindowsHookExA(WH_CBT, OnCreateWindow, nullptr, GetCurrentThreadId());
  const OpenBox open;
  const int answer = MessageBoxA(owner, text.c_str(), look.caption, look.type | (owner ? 0 : MB_TASKMODAL));
  // Still set only if no dialog was caught, for instance when the box could not be made; left in
  // place, it would catch a later one.
  if (pendingHook != nullptr) UnhookWindowsHookEx(pendingHook);
  pendingHook = nullptr;
  pendingLook = nullptr;
  return answer;
}

}  // namespace ostrel::win32
