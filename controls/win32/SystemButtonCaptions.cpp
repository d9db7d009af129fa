#include "controls/win32/SystemButtonCaptions.h"

#include <windows.h>
#include <commctrl.h>

#include <iterator>

namespace ostrel::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// The box being read, from its making to its end.
struct Reading {
  HHOOK hook = nullptr;
  OkCancelCaptions* captions = nullptr;
  HWND box = nullptr;
};
thread_local Reading* reading = nullptr;

std::wstring CaptionOf(HWND box, int id) {
  wchar_t text[128] = {};
  GetDlgItemTextW(box, id, text, static_cast<int>(std::size(text)));
  return text;
}

LRESULT CALLBACK ReadAndEnd(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  if (message == WM_INITDIALOG) {
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
    auto& captions = *reinterpret_cast<OkCancelCaptions*>(data);
    captions = {CaptionOf(box, IDOK), CaptionOf(box, IDCANCEL)};
    EndDialog(box, IDCANCEL);
    return result;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, ReadAndEnd, kSubclassId);
  return DefSubclassProc(box, message, wParam, lParam);
}

bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  return GetClassNameW(window, name, static_cast<int>(std::size(name))) > 0 && std::wstring(name) == L"#32770";
}

bool InTheBox(HWND window) {
  return reading->box != nullptr && window != nullptr && (window == reading->box || IsChild(reading->box, window));
}

// The box is never active and its buttons never take the focus: a screen reader would say them, and its end
// would hand the activation to another window of the program, which a screen reader says too.
LRESULT CALLBACK WatchTheBox(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = reading->hook;
  const auto window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_CREATEWND && reading->box == nullptr && IsDialog(window)) {
    reading->box = window;
    SetWindowSubclass(window, ReadAndEnd, kSubclassId, reinterpret_cast<DWORD_PTR>(reading->captions));
  } else if ((code == HCBT_ACTIVATE || code == HCBT_SETFOCUS) && InTheBox(window)) {
    return 1;
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

OkCancelCaptions ReadCaptions() {
  OkCancelCaptions captions{L"OK", L"Cancel"};  // the system's English ones, should no box be had
  Reading box{nullptr, &captions, nullptr};
  reading = &box;
  box.hook = SetWindowsHookExW(WH_CBT, WatchTheBox, nullptr, GetCurrentThreadId());
  // Owned by no window and not task-modal, so it disables no window of the program on its way.
  MessageBoxW(nullptr, L"", L"", MB_OKCANCEL);
  if (box.hook != nullptr) UnhookWindowsHookEx(box.hook);
  reading = nullptr;
  return captions;
}

}  // namespace

OkCancelCaptions ReadSystemOkCancelCaptions() { return ReadCaptions(); }

const OkCancelCaptions& SystemOkCancelCaptions() {
  static const OkCancelCaptions captions = ReadCaptions();
  return captions;
}

}  // namespace ostrel::win32
