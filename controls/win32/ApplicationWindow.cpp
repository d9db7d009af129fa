#include <windows.h>

#include <oleacc.h>
#include <string>

#include "controls/win32/AnnotatedAccessible.h"
#include "controls/win32/Native.h"

namespace ostrel::win32 {
namespace {

constexpr wchar_t kApplicationClass[] = L"OstrelApplication";
// A popup with a caption and a system menu gets a taskbar button with the Restore, Minimize and Close commands;
// of no size, it is never seen itself.
constexpr DWORD kApplicationStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

TApplication::Native* NativeOf(HWND window) {
  return reinterpret_cast<TApplication::Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

TApplication::Native* Running() {
  TApplication* application = Application();
  return application ? &application->GetNative() : nullptr;
}

// The form, or the modal box it has open, takes the activation the taskbar button gave.
void ActivateMainForm(const TApplication::Native& native) {
  if (!native.mainForm || !IsWindowVisible(native.mainForm)) return;
  HWND target = GetLastActivePopup(native.mainForm);
  if (IsWindowVisible(target) && IsWindowEnabled(target)) SetActiveWindow(target);
}

void Restored(TApplication::Native& native) {
  native.minimized = false;
  if (!native.mainForm) return;
  // In the state it was hidden in; a form never shown before (a minimized start) opens normal.
  ShowWindow(native.mainForm, SW_SHOW);
  SetForegroundWindow(native.mainForm);
  ActivateMainForm(native);
}

// The window is shown, of no size, for the sake of its taskbar button: to a screen reader it is not there.
LRESULT UnseenObject(HWND window, WPARAM wParam, LONG object) {
  if (object != OBJID_CLIENT && object != OBJID_WINDOW) return 0;
  return AnswerAnnotated(window, wParam, object, {.addedState = STATE_SYSTEM_INVISIBLE});
}

LRESULT ApplicationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TApplication::Native* native = NativeOf(window);
  if (!native) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_CLOSE:
      if (native->mainForm) SendMessageW(native->mainForm, WM_CLOSE, 0, 0);
      return 0;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) {
        native->minimized = true;
        if (native->mainForm) ShowWindow(native->mainForm, SW_HIDE);
      } else if (native->minimized) {
        Restored(*native);
      }
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) ActivateMainForm(*native);
      return 0;
    case WM_GETOBJECT:
      if (const LRESULT answer = UnseenObject(window, wParam, static_cast<LONG>(lParam))) return answer;
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK ApplicationWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Guarded(window, message, wParam, lParam, ApplicationProcedure);
}

}  // namespace

HWND CreateApplicationWindow(TApplication::Native& native, const std::string& title) {
  RegisterWindowClass(
      {.name = kApplicationClass, .procedure = ApplicationWindowProcedure, .programIcon = true, .arrowCursor = false});
  // At the middle of the screen, where the system animates a minimize and a restore from.
  HWND window = CreateWindowExW(0, kApplicationClass, L"", kApplicationStyle, GetSystemMetrics(SM_CXSCREEN) / 2,
                                GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, Instance(), nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&native));
  SetWindowTextA(window, title.c_str());  // the title is in the ANSI code page, as the executable's path was
  return window;
}

HWND ApplicationWindow() {
  const TApplication::Native* native = Running();
  return native ? native->window : nullptr;
}

void AdoptMainForm(HWND form) {
  TApplication::Native* native = Running();
  if (native && !native->mainForm) native->mainForm = form;
}

void ReleaseMainForm(HWND form) {
  TApplication::Native* native = Running();
  if (native && native->mainForm == form) native->mainForm = nullptr;
}

void ShowApplication(bool minimized) {
  TApplication::Native* native = Running();
  if (!native) return;
  if (minimized) {
    ShowWindow(native->window, SW_SHOWMINNOACTIVE);
  } else {
    // Not ShowWindow: its first call in a process may take the start's show command instead of the one given.
    SetWindowPos(native->window, nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  }
}

void MinimizeApplication() {
  if (const TApplication::Native* native = Running()) ShowWindow(native->window, SW_MINIMIZE);
}

bool ApplicationMinimized() {
  const TApplication::Native* native = Running();
  return native && native->minimized;
}

int StartupShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
}

}  // namespace ostrel::win32
