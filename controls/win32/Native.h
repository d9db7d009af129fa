#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Application.h"
#include "controls/Control.h"
#include "controls/Form.h"
#include "controls/win32/Dpi.h"

namespace ostrel {

class TCalendar;

// A control's child window; it goes with the control.
class TControl::Native {
 public:
  explicit Native(HWND window) : window_(window) {}
  virtual ~Native();
  HWND Window() const { return window_; }

  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

 private:
  HWND window_;
};

// The form's top-level window and what it keeps of its state.
class TForm::Native : public FormPeer {
 public:
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientSize(int width, int height) override;
  bool Minimized() const override;
  bool Maximized() const override;
  void SetCaption(std::string_view bytes) override;
  void AddMenuBarCommand(int index, TMenuItem& item) override;
  void Show() override;

  HWND window = nullptr;
  HMENU menu = nullptr;
  HFONT font = nullptr;  // the design font at the window's density
  UINT dpi = 96;
  HWND focus = nullptr;  // the control to focus when the form becomes active
  FormEvents* events = nullptr;
  std::vector<TControl*> controls;
};

// The application's own window, never seen itself: it carries the taskbar button, titled with the application's
// title, and owns the main form, so that minimising minimises the whole application while the form keeps the state
// it will be restored to.
class TApplication::Native {
 public:
  HWND window = nullptr;
  HWND mainForm = nullptr;  // the first form: where the taskbar's Close and restore go
  bool minimized = false;
  bool comStarted = false;  // see StartCom
};

namespace win32 {

// The command id of the form's first menu bar item; the others follow in order.
inline constexpr UINT kFirstMenuCommand = 100;

// The window class names and the instance they are registered with.
HINSTANCE Instance();

// One of the program's window classes; each is registered once, before its first window is made.
struct WindowClass {
  const wchar_t* name;
  WNDPROC procedure;
  UINT style = 0;
  bool programIcon = false;  // the taskbar's and title bar's: MAINICON at both sizes
  bool arrowCursor = true;
  HBRUSH background = nullptr;
};
void RegisterWindowClass(const WindowClass& windowClass);

// Pixels at dpi back in logical units (96 per inch).
inline int Unscaled(int pixels, UINT dpi) { return MulDiv(pixels, 96, static_cast<int>(dpi)); }

// Places a control's window at bounds in logical units (96 per inch), in pixels of its density, so the layout is
// the same at every density; a negative size shows as none.
void PlaceWindow(HWND window, int left, int top, int width, int height);

// A control's window as its peer of the given kind.
template <class Peer>
class PeerWindow : public Peer {
 public:
  explicit PeerWindow(std::unique_ptr<TControl::Native> native) : native_(std::move(native)) {}
  explicit PeerWindow(HWND window) : PeerWindow(std::make_unique<TControl::Native>(window)) {}

  TControl::Native& GetNative() override { return *native_; }
  HWND Window() const { return native_->Window(); }
  void Place(int left, int top, int width, int height) override { PlaceWindow(Window(), left, top, width, height); }

 private:
  std::unique_ptr<TControl::Native> native_;
};

// Bytes decoded for display as UTF-16, the system's own text.
std::wstring Widen(std::string_view bytes);
// UTF-16 text as UTF-8 bytes.
std::string Utf8(std::wstring_view text);
// A window's text as the system holds it.
std::wstring WideWindowText(HWND window);

// A library of the system's, loaded from the system's folder only: a file of the same name beside the program or in
// the current folder is never taken for it.
HMODULE LoadSystemLibrary(const wchar_t* name);
// A library's call by its name, as the type it is called through; nullptr where the library or the call is missing.
template <typename Call>
Call LibraryCall(HMODULE library, const char* name) {
  return library ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

// A window procedure's work under the guard: an error that escapes it is shown, never thrown through the system.
LRESULT Guarded(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT (*procedure)(HWND, UINT, WPARAM, LPARAM));

// The form's top-level window, where controls are placed.
HWND FormWindow(const ostrel::TForm& form);

// The running application's window (see TApplication::Native), or nullptr without an application object.
HWND ApplicationWindow();
HWND CreateApplicationWindow(TApplication::Native& native, const std::string& title);
// Starts COM for the thread until the application ends, once: it carries the accessible objects to screen readers
// in other processes. Started at their first request, so that a start without a screen reader does without it.
void StartCom();
// Takes the form as the main form when there is none yet.
void AdoptMainForm(HWND form);
void ReleaseMainForm(HWND form);
// Shows the taskbar button; minimized, the main form is hidden until the user restores the application.
void ShowApplication(bool minimized);
void MinimizeApplication();
bool ApplicationMinimized();

// The show command the program was started with (a shortcut set to run minimized, say).
int StartupShowCommand();
// Shows the form as that command asks: normal, maximized, or for a minimized start the application minimized and
// the form only at the first restore.
void ShowAs(ostrel::TForm& form, int showCommand);
void ShowWindowAs(HWND form, int showCommand);

// Whether the user's language for the interface reads right to left (Arabic, Hebrew, ...): the form is mirrored
// then, and its controls with it.
bool UserInterfaceReadsRightToLeft();
// Whether a window is mirrored: its client pixels run from the right edge, and the system mirrors what it draws.
bool Mirrored(HWND window);

}  // namespace win32
}  // namespace ostrel
