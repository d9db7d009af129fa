#include "controls/win32/SystemButtonCaptions.h"

#include <windows.h>
#include <commctrl.h>

#include <iterator>

namespace ostrel::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

thread_local HHOOK pendingHook = nullptr;
thread_local OkCancelCaptions* pendingCaptions = nullptr;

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

LRESULT CALLBACK OnCreateWindow(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = pendingHook;
  if (code == HCBT_CREATEWND && pendingCaptions != nullptr && IsDialog(reinterpret_cast<HWND>(wParam))) {
    SetWindowSubclass(reinterpret_cast<HWND>(wParam), ReadAndEnd, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(pendingCaptions));
    UnhookWindowsHookEx(pendingHook);
    pendingHook = nullptr;
    pendingCaptions = nullptr;
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

OkCancelCaptions ReadCaptions() {
  OkCancelCaptions captions{L"OK", L"Cancel"};  // the system's English ones, should no box be had
  pendingCaptions = &captions;
  pendingHook = SetWindowsHookExW(WH_CBT, OnCreateWindow, nullptr, GetCurrentThreadId());
  // Owned by no window and not task-modal, so it disables no window of the program on its way.
  MessageBoxW(nullptr, L"", L"", MB_OKCANCEL);
  if (pendingHook != nullptr) UnhookWindowsHookEx(pendingHook);
  pendingHook = nullptr;
  pendingCaptions = nullptr;
  return captions;
}

}  // namespace

const OkCancelCaptions& SystemOkCancelCaptions() {
  static const OkCancelCaptions captions = ReadCaptions();
  return captions;
}

}  // namespace ostrel::win32
