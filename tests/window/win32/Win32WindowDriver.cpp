// The window driven with its own messages, in-process: what a click, a key or a menu choice sends it.

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "WindowDriver.h"
#include "controls/win32/Native.h"
#include "controls/win32/SelectDirDlgIds.h"
#include "tests/support/CalendarCells.h"
#include "tests/support/win32/ModalAnswerer.h"

namespace ostrel::test {
namespace {

constexpr int kMessageBoxText = 0xFFFF;  // the static control that holds a message box's text

UINT VirtualKey(Key key) {
  switch (key) {
    case Key::kLeft: return VK_LEFT;
    case Key::kRight: return VK_RIGHT;
    case Key::kUp: return VK_UP;
    case Key::kDown: return VK_DOWN;
    case Key::kHome: return VK_HOME;
    case Key::kEnd: return VK_END;
    case Key::kPageUp: return VK_PRIOR;
    case Key::kPageDown: return VK_NEXT;
  }
  return 0;
}

std::string WindowText(HWND window) {
  // The reported length leaves out the terminating null, hence the extra character. For a caption
  // of 6 characters the buffer holds 7, GetWindowTextW returns 6 and the resize drops the null; a
  // window without text ends up as an empty string.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return win32::Utf8(text);
}

std::string ItemText(HWND list, int row, int column) {
  // Holds 2047 characters and the null; longer cell text is cut there. Zero-filled, so it reads as
  // empty if the list writes nothing.
  wchar_t text[2048] = {};
  LVITEMW item{};
  // Only the column goes into the structure, since LVM_GETITEMTEXTW takes the row as its wParam.
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = static_cast<int>(std::size(text));
  SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
  return win32::Utf8(text);
}

// The standard button an answer names, by its id: its caption is the system's, in the user's language.
int StandardButtonId(const std::string& button) {
  if (button == "OK") return IDOK;
  if (button == "Cancel") return IDCANCEL;
  if (button == "&Yes") return IDYES;
  if (button == "&No") return IDNO;
  // This marks the test as failed without stopping it, so the caller carries on with id 0.
  ADD_FAILURE() << "no standard button " << button;
  return 0;
}

// One step serves message boxes and the folder dialog alike. It copies the answer and refers to
// seen, which therefore has to live as long as the step can run.
ModalAnswerer::Step Answering(const ModalAnswer& answer, std::vector<ModalSeen>& seen) {
  return [answer, &seen](HWND modal) {
    // GetDlgItem gives null for a modal without such a control, and its text is then recorded as
    // empty.
    HWND text = GetDlgItem(modal, kMessageBoxText);
    seen.push_back({WindowText(modal), text ? WindowText(text) : std::string()});
    if (answer.folder)
      Type(ChildWithId(modal, win32::select_dir::IdOf(folder_dialog::Part::kPathEdit)), *answer.folder);
    // Pressed last, because the press ends the modal and its controls with it. The folder dialog's
    // buttons are found by the standard ids too, so they must carry IDOK and IDCANCEL.
    Click(ChildWithId(modal, StandardButtonId(answer.button)));
  };
}

// Brings the window to the front and waits until it is the active one, and its activation has been handled.
bool Activate(HWND window) {
  // The system may refuse this request or complete it later, so the result is polled: at most 50
  // rounds of 10 ms, about half a second plus the time spent on messages.
  SetForegroundWindow(window);
  for (int round = 0; round < 50 && GetActiveWindow() != window; ++round) {
    ProcessMessages();
    Sleep(10);
  }
  // Handles what the activation left in the queue. The active window is read again afterwards,
  // since a handler may have changed it.
  ProcessMessages();
  return GetActiveWindow() == window;
}

// Keeps a reference to the form and the window handle found at construction. The form must outlive
// the driver, and after a successful Close the handle no longer names a window.
class Win32WindowDriver : public WindowDriver {
 public:
  explicit Win32WindowDriver(TForm1& form) : form_(form), window_(win32::FormWindow(form)) {}

  bool ShowAndActivate() override {
    form_.Show();
    return Activate(window_);
  }

  void ClickDay(int day) override {
    HWND calendar = form_.Calendar1->GetNative().Window();
    const CellBox cell = test::CellOfDay(*form_.Calendar1, day);
    // Client coordinates of the calendar, x in the low word and y in the high one: (30, 50)
    // becomes 0x0032001E.
    const LPARAM at = MAKELPARAM(cell.CentreX(), cell.CentreY());
    // Sent straight to the window procedure, so the real mouse is not involved. The button flag is
    // set on the press and absent on the release, as it tells which buttons are down at that
    // moment.
    SendMessageW(calendar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(calendar, WM_LBUTTONUP, 0, at);
    ProcessMessages();
  }

  void PressKey(Key key) override {
    HWND calendar = form_.Calendar1->GetNative().Window();
    SendMessageW(calendar, WM_KEYDOWN, VirtualKey(key), 1);
    // The low word is a repeat count of 1; the two top bits say that the key was down before and
    // is now being released, as in every WM_KEYUP.
    SendMessageW(calendar, WM_KEYUP, VirtualKey(key), 0xC0000001);
    ProcessMessages();
  }

  std::string Caption() override { return WindowText(window_); }
  std::string Pane() override { return WindowText(form_.Memo1->GetNative().Window()); }

  std::vector<std::string> Rows() override {
    HWND list = form_.ListView1->GetNative().Window();
    std::vector<std::string> rows;
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) rows.push_back(ItemText(list, row, 0) + " | " + ItemText(list, row, 1));
    return rows;
  }

  // IsWindowVisible also looks at the parents, so a list in a hidden window counts as not visible.
  bool ListVisible() override { return IsWindowVisible(form_.ListView1->GetNative().Window()); }

  bool Resize(int width, int height) override {
    form_.SetClientSize(width, height);
    ProcessMessages();
    return form_.ClientWidth() == width && form_.ClientHeight() == height;
  }

  bool Maximize() override {
    ShowWindow(window_, SW_MAXIMIZE);
    ProcessMessages();
    return IsZoomed(window_);
  }

  bool ActivateAnotherWindowAndBack() override {
    HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    // If the other window never becomes active, the way back is not tried and the result is false.
    // The other window is destroyed only after the switch, so its destruction does not bring about
    // the return.
    const bool switched = Activate(other) && Activate(window_);
    DestroyWindow(other);
    ProcessMessages();
    return switched;
  }

  std::vector<ModalSeen> Choose(const TMenuItem* item, const std::vector<ModalAnswer>& answers) override {
    std::vector<ModalSeen> seen;
    std::vector<ModalAnswerer::Step> steps;
    for (const ModalAnswer& answer : answers) steps.push_back(Answering(answer, seen));
    // Has to exist before the command is sent: SendMessageW returns only when the handler is done,
    // and the modals are answered within that call.
    const ModalAnswerer answerer(std::move(steps));
    for (int index = 0; index < form_.MainMenu1->Count(); ++index) {
      // A command's id is kFirstMenuCommand plus the item's index, so the third item sends
      // kFirstMenuCommand + 2. The zero high word marks a menu choice rather than an accelerator.
      if (&form_.MainMenu1->Items(index) == item)
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(win32::kFirstMenuCommand + index, 0), 0);
    }
    ProcessMessages();
    // Captions covers unanswered modals as well. With three modals and two answers, only index 2
    // is added here.
    for (std::size_t index = seen.size(); index < answerer.Captions().size(); ++index) {
      seen.push_back({answerer.Captions()[index], {}});
    }
    return seen;
  }

  bool CalendarHasFocus() override {
    HWND calendar = form_.Calendar1->GetNative().Window();
    for (int round = 0; round < 50 && GetFocus() != calendar; ++round) {
      ProcessMessages();
      Sleep(10);
    }
    // Asks for the active window too, so focus on the calendar alone is not enough.
    return GetFocus() == calendar && GetActiveWindow() == window_;
  }

  bool Close() override {
    SendMessageW(window_, WM_CLOSE, 0, 0);
    ProcessMessages();
    // Judged by whether the window still exists: one that refuses WM_CLOSE, or merely hides,
    // counts as open.
    return !IsWindow(window_);
  }

 private:
  TForm1& form_;
  HWND window_;
};

}  // namespace

std::unique_ptr<WindowDriver> DriverFor(TForm1& form) { return std::make_unique<Win32WindowDriver>(form); }

}  // namespace ostrel::test
