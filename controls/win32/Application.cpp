#include "controls/Application.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <cstdlib>
#include <string>

#include "controls/ErrorText.h"
#include "controls/win32/Native.h"

namespace ostrel {
namespace {

std::string ExecutablePath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// Tab and Shift+Tab move to the next control as in a dialog, also out of the multi-line pane, which would take
// the Tab as text.
bool MovedFocusWithTab(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || (GetKeyState(VK_CONTROL) & 0x8000)) {
    return false;
  }
  HWND form = GetAncestor(message.hwnd, GA_ROOT);
  if (!form || form == message.hwnd) return false;
  const bool backwards = GetKeyState(VK_SHIFT) & 0x8000;
  if (HWND next = GetNextDlgTabItem(form, GetFocus(), backwards)) SetFocus(next);
  return true;
}

}  // namespace

TApplication::TApplication(int&, char**) : TApplication() {}

// Before any file is looked up: a Datapath on a drive with no medium (a card reader, a DVD drive) would otherwise
// raise the system's "no disk" box ahead of any message of Ostrel's. Failed so, the look-up finds no file, and the
// folder dialog raises its own error as for a drive that is not there.
TApplication::TApplication()
    : native_(std::make_unique<Native>()), title_(ApplicationTitle(ExecutablePath(), ToolkitLetters())) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  native_->window = win32::CreateApplicationWindow(*native_, title_);
  Register();
}

TApplication::~TApplication() {
  Unregister();
  DestroyWindow(native_->window);
  if (native_->comStarted) CoUninitialize();
}

// The quit message's code ends the program; a queue that cannot be read ends it as failed, not as closed.
int TApplication::Run() {
  MSG message{};
  BOOL got = FALSE;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
    if (MovedFocusWithTab(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return got < 0 ? EXIT_FAILURE : static_cast<int>(message.wParam);
}

void win32::StartCom() {
  TApplication* application = Application();
  if (!application || application->GetNative().comStarted) return;
  // The accessible objects live in this thread's apartment.
  application->GetNative().comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

// In the ANSI code page the path comes in; a first character of two bytes stays whole.
const TitleLetters& ToolkitLetters() {
  static const TitleLetters letters{
      [](const std::string& title) { return static_cast<std::size_t>(CharNextA(title.c_str()) - title.c_str()); },
      [](std::string text) {
        CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
        return text;
      }};
  return letters;
}

}  // namespace ostrel
