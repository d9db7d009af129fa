#include "controls/Form.h"

#include <algorithm>

#include "controls/win32/Native.h"

namespace ostrel {
namespace {

constexpr wchar_t kFormClass[] = L"OstrelForm";
// Posted at an activation, so that the handler runs once the window is shown, not inside ShowWindow.
constexpr UINT kActivated = WM_APP + 1;
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

TForm* FormOf(HWND window) { return reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

// The design font: "MS Sans Serif", 11 pixels high at 96 per inch.
HFONT DesignFont(UINT dpi) {
  return CreateFontW(-win32::Scaled(11, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     L"MS Sans Serif");
}

void Rescale(TForm::Native& native, UINT dpi) {
  HFONT old = native.font;
  native.dpi = dpi;
  native.font = DesignFont(dpi);
  for (TControl* control : native.controls) {
    SendMessageW(control->GetNative().Window(), WM_SETFONT, reinterpret_cast<WPARAM>(native.font), TRUE);
    control->SetBounds(control->Left(), control->Top(), control->Width(), control->Height());
  }
  if (old) DeleteObject(old);
}

void FocusControl(TForm::Native& native) {
  if (native.focus && IsWindow(native.focus)) {
    SetFocus(native.focus);
  } else if (!native.controls.empty()) {
    SetFocus(native.controls.front()->GetNative().Window());
  }
}

LRESULT FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TForm* form = FormOf(window);
  if (!form) return DefWindowProcW(window, message, wParam, lParam);
  TForm::Native& native = form->GetNative();
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        native.focus = GetFocus();
        return 0;
      }
      if (HIWORD(wParam)) break;  // still minimized
      FocusControl(native);
      PostMessageW(window, kActivated, 0, 0);
      return 0;
    case kActivated: native.events->Activated(IsWindowVisible(window), IsIconic(window)); return 0;
    case WM_SYSCOMMAND:
      // The minimize button minimises the whole application; the form keeps its own state.
      if ((wParam & 0xFFF0) == SC_MINIMIZE && win32::ApplicationWindow()) {
        win32::MinimizeApplication();
        return 0;
      }
      break;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) return 0;
      native.events->Placed(wParam == SIZE_MAXIMIZED);
      native.events->Resized();
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == 0 && lParam == 0) {
        const int index = static_cast<int>(LOWORD(wParam)) - static_cast<int>(win32::kFirstMenuCommand);
        if (index >= 0 && index < form->Menu()->Count()) form->Menu()->Items(index).Click();
        return 0;
      }
      break;
    case WM_CLOSE:
      // Refused while a box is open; else it goes on even when recording the window state failed.
      if (!native.events->Closing()) return 0;
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      win32::ReleaseMainForm(window);
      PostQuitMessage(0);
      return 0;
    case WM_DPICHANGED: {
      Rescale(native, HIWORD(wParam));
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return win32::Guarded(window, message, wParam, lParam, FormProcedure);
}

}  // namespace

TForm::TForm() : native_(std::make_unique<Native>()), peer_(native_.get()) {
  win32::RegisterWindowClass({.name = kFormClass,
                              .procedure = FormWindowProcedure,
                              .programIcon = true,
                              .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
  native_->events = this;
  native_->menu = CreateMenu();
  // The design's outer size, 408 x 446, at the default position; SetClientSize sets the size that counts.
  const DWORD mirrored = win32::UserInterfaceReadsRightToLeft() ? WS_EX_LAYOUTRTL : 0;
  native_->window = CreateWindowExW(kFormExStyle | mirrored, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                    408, 446, win32::ApplicationWindow(), native_->menu, win32::Instance(), nullptr);
  SetWindowLongPtrW(native_->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  win32::AdoptMainForm(native_->window);
  Rescale(*native_, win32::WindowDpi(native_->window));
}

TForm::~TForm() {
  // Destroyed by its owner, not closed by the user: nothing more is raised and the message loop is not ended.
  SetWindowLongPtrW(native_->window, GWLP_USERDATA, 0);
  win32::ReleaseMainForm(native_->window);
  controls_.clear();
  DestroyWindow(native_->window);
  DeleteObject(native_->font);
}

int TForm::Native::ClientWidth() const {
  RECT client;
  GetClientRect(window, &client);
  return win32::Unscaled(client.right, dpi);
}

int TForm::Native::ClientHeight() const {
  RECT client;
  GetClientRect(window, &client);
  return win32::Unscaled(client.bottom, dpi);
}

void TForm::Native::SetClientSize(int width, int height) {
  const int wantedHeight = win32::Scaled(height, dpi);
  RECT frame{0, 0, win32::Scaled(width, dpi), wantedHeight};
  AdjustWindowRectEx(&frame, kFormStyle, TRUE, kFormExStyle);
  const auto resize = [this, &frame](int extraHeight) {
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + extraHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  resize(0);
  // The frame's sum counts the menu bar as one row; on a narrow window it wraps onto more, taken from the client.
  RECT client{};
  if (IsIconic(window) || IsZoomed(window) || !GetClientRect(window, &client)) return;
  if (client.bottom < wantedHeight) resize(wantedHeight - client.bottom);
}

// Minimising minimises the application, whose window then stands for the form's.
bool TForm::Native::Minimized() const { return IsIconic(window) || win32::ApplicationMinimized(); }
bool TForm::Native::Maximized() const { return IsZoomed(window); }

void TForm::Native::SetCaption(std::string_view bytes) { SetWindowTextW(window, win32::Widen(bytes).c_str()); }

void TForm::Native::AddMenuBarCommand(int index, TMenuItem& item) {
  AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(win32::kFirstMenuCommand + index),
              win32::Widen(item.Caption()).c_str());
  DrawMenuBar(window);
}

void TForm::Native::Show() { win32::ShowWindowAs(window, win32::StartupShowCommand()); }

TControl::TControl(TForm& owner, std::unique_ptr<Peer> peer) : peer_(std::move(peer)) {
  SendMessageW(GetNative().Window(), WM_SETFONT, reinterpret_cast<WPARAM>(owner.GetNative().font), FALSE);
  owner.GetNative().controls.push_back(this);
  owner.controls_.emplace_back(this);
}

TControl::TControl(TForm& owner, std::unique_ptr<Native> native)
    : TControl(owner, std::make_unique<win32::PeerWindow<Peer>>(std::move(native))) {}

// Before the form is active the control is only remembered: focusing a window activates its form.
void TControl::SetFocus() {
  HWND form = GetAncestor(GetNative().Window(), GA_ROOT);
  if (GetActiveWindow() == form) {
    ::SetFocus(GetNative().Window());
  } else if (auto* owner = FormOf(form)) {
    owner->GetNative().focus = GetNative().Window();
  }
}

}  // namespace ostrel

namespace ostrel::win32 {

HWND FormWindow(const TForm& form) { return form.GetNative().window; }

void ShowAs(TForm& form, int showCommand) { ShowWindowAs(FormWindow(form), showCommand); }

void ShowWindowAs(HWND form, int showCommand) {
  // A shortcut set to run minimized asks for SW_SHOWMINNOACTIVE; the other minimized commands mean the same to a user.
  const bool minimized = showCommand == SW_SHOWMINNOACTIVE || showCommand == SW_SHOWMINIMIZED ||
                         showCommand == SW_MINIMIZE || showCommand == SW_FORCEMINIMIZE;
  if (minimized && ApplicationWindow()) {
    ShowApplication(true);
    return;
  }
  ShowApplication(false);
  ShowWindow(form, showCommand == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(form);
}

}  // namespace ostrel::win32
