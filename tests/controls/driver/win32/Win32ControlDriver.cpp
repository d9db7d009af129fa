// The controls driven with their own messages, in-process: what a click, a key or the window system sends them.

#include <windows.h>

#include <memory>
#include <vector>

#include "controls/MessageBoxes.h"
#include "controls/win32/Native.h"
#include "tests/controls/driver/ControlDriver.h"
#include "tests/support/win32/ModalAnswerer.h"

namespace ostrel::test {
namespace {

HWND WindowOf(const TControl& control) { return control.GetNative().Window(); }

UINT VirtualKey(CalendarKey key) {
  switch (key) {
    case CalendarKey::kLeft: return VK_LEFT;
    case CalendarKey::kRight: return VK_RIGHT;
    case CalendarKey::kUp: return VK_UP;
    case CalendarKey::kDown: return VK_DOWN;
    case CalendarKey::kHome: return VK_HOME;
    case CalendarKey::kEnd: return VK_END;
    case CalendarKey::kPageUp: return VK_PRIOR;
    case CalendarKey::kPageDown: return VK_NEXT;
  }
  return 0;
}

// The messages go straight to the window procedure, past the message loop, so no TranslateMessage
// makes a WM_CHAR of them. ProcessMessages then handles what the key caused to be posted.
void PressVirtualKey(HWND window, UINT key) {
  SendMessageW(window, WM_KEYDOWN, key, 1);
  // The low word is the repeat count of 1; the two top bits say that the key was down and is now
  // being released, as in a real key-up.
  SendMessageW(window, WM_KEYUP, key, 0xC0000001);
  ProcessMessages();
}

std::uint32_t Rgb(COLORREF colour) {
  // A COLORREF keeps red in the low byte, as 0x00BBGGRR, so the bytes change places: 0x00996633
  // becomes 0x336699.
  return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

WeekdayNames LocaleNames(LCTYPE sunday, LCTYPE monday) {
  WeekdayNames names;
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    // Starts as zeros, so a failed call leaves an empty name instead of stray characters.
    wchar_t name[80] = {};
    // The day constants run on from Monday, while the grid starts with Sunday: column 0 takes
    // sunday, column 1 takes monday + 0 and column 6 takes monday + 5, Saturday.
    const LCTYPE type = column == 0 ? sunday : monday + static_cast<LCTYPE>(column - 1);
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, name, static_cast<int>(std::size(name)));
    names[column].assign(name, name + wcslen(name));
  }
  return names;
}

// A point seen x pixels from a window's left edge, in its client pixels: a mirrored window counts them from the
// right, as the system does for a real click.
int ClientX(HWND window, int x) {
  if (!win32::Mirrored(window)) return x;
  RECT client;
  GetClientRect(window, &client);
  // In a client area 200 wide, x 0 becomes 199 and x 199 becomes 0; the 1 keeps both ends inside.
  return client.right - 1 - x;
}

bool WaitUntilActive(HWND window) {
  // GetActiveWindow knows the calling thread's windows, so the window must belong to the thread
  // that waits.
  return WaitUntil([window] { return GetActiveWindow() == window; });
}

}  // namespace

void ProcessEvents() { ProcessMessages(); }

bool WaitUntil(const std::function<bool()>& condition) {
  // 500 rounds of 10 ms make about five seconds, plus the time the messages take. Messages are
  // handled in every round, as the condition often depends on them.
  for (int round = 0; round < 500 && !condition(); ++round) {
    ProcessMessages();
    Sleep(10);
  }
  ProcessMessages();
  // Asked again after the last messages, which may have changed the answer, so the result is the
  // state on return and not the one that ended the loop.
  return condition();
}

// What a mirrored form gives its controls when it makes them. Wine paints a window mirrored only when it was made
// so, so what the calendar draws mirrored is seen in the program, not here.
void MirrorLayout(TControl& control) {
  const HWND window = WindowOf(control);
  // The bit is added to the present extended style; writing it alone would clear the others.
  SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  // Setting the style repaints nothing by itself, so the whole client area is marked for painting.
  InvalidateRect(window, nullptr, TRUE);
}

void PressMouse(TControl& control, int x, int y) {
  // The message carries the buttons held down during it, hence MK_LBUTTON here and 0 on release.
  // The point is packed with x in the low word and y in the high word.
  SendMessageW(WindowOf(control), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ClientX(WindowOf(control), x), y));
  ProcessMessages();
}
void ReleaseMouse(TControl& control, int x, int y) {
  SendMessageW(WindowOf(control), WM_LBUTTONUP, 0, MAKELPARAM(ClientX(WindowOf(control), x), y));
  ProcessMessages();
}
void PressKey(TControl& control, CalendarKey key) { PressVirtualKey(WindowOf(control), VirtualKey(key)); }
void PressLetterKey(TControl& control) { PressVirtualKey(WindowOf(control), 'A'); }

std::uint32_t PixelAt(TControl& control, int x, int y) {
  // Paints at once what is still marked for painting, so that the pixel read is the current one.
  // The point must be visible on the window: outside the clipping region GetPixel gives
  // CLR_INVALID, which Rgb would turn into 0xFFFFFF.
  UpdateWindow(WindowOf(control));
  HDC dc = GetDC(WindowOf(control));
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(WindowOf(control), dc);
  return Rgb(pixel);
}

std::uint32_t SystemColour(Colour colour) {
  switch (colour) {
    case Colour::kButtonFace: return Rgb(GetSysColor(COLOR_BTNFACE));
    case Colour::kWindow: return Rgb(GetSysColor(COLOR_WINDOW));
    case Colour::kHighlight: return Rgb(GetSysColor(COLOR_HIGHLIGHT));
  }
  return 0;
}

std::u16string ShownDayName(const TCalendar& calendar, int column) { return calendar.Core().DayName(column); }

DayNameForms LocaleDayNameForms() {
  return {LocaleNames(LOCALE_SDAYNAME7, LOCALE_SDAYNAME1), LocaleNames(LOCALE_SABBREVDAYNAME7, LOCALE_SABBREVDAYNAME1),
          LocaleNames(LOCALE_SSHORTESTDAYNAME7, LOCALE_SSHORTESTDAYNAME1)};
}

int TextWidthIn(const TCalendar& calendar, std::u16string_view text) {
  HWND window = WindowOf(calendar);
  HDC dc = GetDC(window);
  // A device context from GetDC does not come with the control's font, so the text would be
  // measured in another one.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  SIZE size{};
  // wchar_t has 16 bits on Windows, the same as char16_t, so the text passes without conversion.
  // Its length goes along, as a string_view need not end in a zero.
  GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &size);
  // The old font goes back before the context is released, so the control's font is not left
  // selected in it.
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return static_cast<int>(size.cx);
}

void SetFontPixels(TCalendar& calendar, int pixels) {
  struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
  };
  // Fonts a control was given stay for the whole program, as the control keeps using them.
  static std::vector<std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>> fonts;
  LOGFONTW description{};
  // Starts from the font the control has now, so that face and weight stay and just the size
  // changes.
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(WindowOf(calendar), WM_GETFONT, 0, 0)), sizeof description,
             &description);
  // A negative height asks for the height of the characters; a positive one would mean the cell,
  // which includes the internal leading. With 20 pixels this is -20.
  description.lfHeight = -pixels;
  // Zero lets the system choose a width that fits the new height; the old width would stretch or
  // squeeze the letters.
  description.lfWidth = 0;
  fonts.emplace_back(CreateFontIndirectW(&description));
  // WM_SETFONT does not hand over ownership, so the font stays with the vector above. TRUE asks
  // the control to redraw.
  SendMessageW(WindowOf(calendar), WM_SETFONT, reinterpret_cast<WPARAM>(fonts.back().get()), TRUE);
  ProcessMessages();
}

bool ShowAndActivate(TForm& form) {
  form.Show();
  SetForegroundWindow(win32::FormWindow(form));
  // The system may refuse the foreground, so success is judged by the window becoming active and
  // not by the call before.
  return WaitUntilActive(win32::FormWindow(form));
}

void ActivateUnshown(TForm& form) {
  // Runs the form's activation handling alone: the message is sent by hand, and the window is
  // neither shown nor really activated by it.
  SendMessageW(win32::FormWindow(form), WM_ACTIVATE, WA_ACTIVE, 0);
  ProcessMessages();
}

bool ActivateAnotherAndBack(TForm& form) {
  // STATIC is a class of the system, so a window can be made of it without registering one.
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
  SetForegroundWindow(other);
  // Kept in a variable rather than returned at once, so that the other window is destroyed and the
  // form activated again on failure too.
  const bool otherActive = WaitUntilActive(other);
  DestroyWindow(other);
  SetForegroundWindow(win32::FormWindow(form));
  // The wait stands first because && skips its right side: the form is waited for even when the
  // other window never became active.
  return WaitUntilActive(win32::FormWindow(form)) && otherActive;
}

void StartMinimized(TForm& form) {
  win32::ShowAs(form, SW_SHOWMINNOACTIVE);
  ProcessMessages();
}

void Minimize(TForm& form) {
  // The command the title bar's button gives, so the form's own handling of it runs, which a
  // direct ShowWindow would pass by.
  SendMessageW(win32::FormWindow(form), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ProcessMessages();
}

void Maximize(TForm& form) {
  SendMessageW(win32::FormWindow(form), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  ProcessMessages();
}

void Restore(TForm& form) {
  // The minimized state is asked of the application's window, the maximized one of the form's. A
  // form minimized while maximized needs both steps: the first brings it back maximized, the
  // second makes it normal. A form in the normal state gets neither.
  if (win32::ApplicationMinimized()) SendMessageW(win32::ApplicationWindow(), WM_SYSCOMMAND, SC_RESTORE, 0);
  if (IsZoomed(win32::FormWindow(form))) SendMessageW(win32::FormWindow(form), WM_SYSCOMMAND, SC_RESTORE, 0);
  ProcessMessages();
}

void Close(TForm& form) {
  SendMessageW(win32::FormWindow(form), WM_SYSCOMMAND, SC_CLOSE, 0);
  ProcessMessages();
}

bool Visible(const TForm& form) { return IsWindowVisible(win32::FormWindow(form)); }

void ChooseMenuBarItem(TForm& form, int index) {
  // The high word of 0 marks a command from a menu and the low word is its identifier: index 2
  // gives kFirstMenuCommand + 2. No control sent it, so the last argument is 0.
  SendMessageW(win32::FormWindow(form), WM_COMMAND, MAKEWPARAM(win32::kFirstMenuCommand + index, 0), 0);
  ProcessMessages();
}

// The box is cancelled once the step has run.
void WhileABoxIsOpen(const std::function<void()>& during) {
  // Has to exist before the box opens, since InformationBox does not return while the box is up.
  ModalAnswerer answerer({[&](HWND) { during(); }});
  InformationBox("Ostrel", "A box");
}

// Posted, not sent: the message waits in the queue until the loop fetches it, whereas SendMessageW
// would close the form here, before the loop runs.
void CloseWhenRunning(TForm& form) { PostMessageW(win32::FormWindow(form), WM_CLOSE, 0, 0); }

bool ClientAreaReachesTheFrame(const TForm& form) {
  HWND window = win32::FormWindow(form);
  RECT client;
  GetClientRect(window, &client);
  RECT frame = client;
  // Grows the client rectangle by the frame, the caption and a menu bar of one line, to the window
  // such a client area needs. If that goes from -50 to 308 for a client area 300 high, the window
  // must be 358 high; a taller one leaves part of its inside uncovered.
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), GetMenu(window) != nullptr,
                     static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
  RECT outer;
  GetWindowRect(window, &outer);
  return outer.bottom - outer.top == frame.bottom - frame.top;
}

}  // namespace ostrel::test
