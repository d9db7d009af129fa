/*
 * Catches the thread's dialogs with a window hook that only posts a message to a hidden window;
 * the dialog's own message loop dispatches it, and the next scripted step runs there. The hook
 * procedure receives no object pointer, so it finds the answerer through a thread-local, and
 * answerers must therefore end in the reverse order of their making. The free functions serve the
 * steps and work on the thread's controls mainly by sending messages.
 */
#include "support/win32/ModalAnswerer.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace ostrel::test {
namespace {

constexpr char kAnswerClass[] = "OstrelModalAnswerer";
constexpr UINT kAnswer = WM_APP + 1;

thread_local ModalAnswerer* installed = nullptr;

// Class #32770 is the system's dialog class, which message boxes share. Longer class names are cut
// to 15 characters and cannot match, and the WS_CHILD test rules out dialogs embedded in another
// window.
bool IsModal(HWND window) {
  char name[16] = {};
  return !(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) && GetClassNameA(window, name, sizeof name) > 0 &&
         std::strcmp(name, "#32770") == 0;
}

}  // namespace

ModalAnswerer::ModalAnswerer(std::vector<Step> steps) : steps_(steps.begin(), steps.end()), outer_(installed) {
  WNDCLASSA answerClass{};
  answerClass.lpfnWndProc = AnswerProc;
  answerClass.hInstance = GetModuleHandleA(nullptr);
  answerClass.lpszClassName = kAnswerClass;
  RegisterClassA(&answerClass);  // fails harmlessly once registered
  answers_ =
      CreateWindowExA(0, kAnswerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), nullptr);
  // Set before the hook goes in, so that AnswerProc finds its object when the first kAnswer
  // arrives.
  SetWindowLongPtrA(answers_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  installed = this;
  hook_ = SetWindowsHookExA(WH_CALLWNDPROC, OnSentMessage, nullptr, GetCurrentThreadId());
}

ModalAnswerer::~ModalAnswerer() {
  UnhookWindowsHookEx(hook_);
  DestroyWindow(answers_);
  installed = outer_;
}

// Only notes the modal: a step that opened a nested modal from inside a hook would meet no hook for it.
LRESULT CALLBACK ModalAnswerer::OnSentMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
  ModalAnswerer* answerer = installed;
  // WM_SHOWWINDOW is sent before the dialog is visible; posting puts the step off until a message
  // loop runs.
  if (code == HC_ACTION && answerer != nullptr && sent.message == WM_SHOWWINDOW && sent.wParam && IsModal(sent.hwnd)) {
    PostMessageA(answerer->answers_, kAnswer, reinterpret_cast<WPARAM>(sent.hwnd), 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK ModalAnswerer::AnswerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kAnswer) return DefWindowProcA(window, message, wParam, lParam);
  auto* answerer = reinterpret_cast<ModalAnswerer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (answerer != nullptr) answerer->Answer(reinterpret_cast<HWND>(wParam));
  return 0;
}

void ModalAnswerer::Answer(HWND modal) {
  if (!IsWindow(modal)) return;
  captions_.push_back(TextOf(modal));
  if (!steps_.empty()) {
    // Taken off the queue before it runs, because a step that opens a nested dialog re-enters
    // Answer. With steps A and B, the message box that A opens gets B, and B finishes before A
    // returns.
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
  }
  // EndDialog hides a dialog at once but destroys it only when its loop ends. A dialog whose OK
  // was pressed is thus still a window but not visible, and its result is not overwritten with
  // IDCANCEL.
  if (IsWindow(modal) && IsWindowVisible(modal)) EndDialog(modal, IDCANCEL);
}

std::string TextOf(HWND window) {
  // One byte extra for the terminator: "OK" needs 3 bytes, and the count copied, 2, then trims the
  // string.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

HWND ChildWithId(HWND modal, int id) { return GetDlgItem(modal, id); }

HWND ChildWithText(HWND modal, const std::string& text) {
  // Looks at direct children only, and the text includes the mnemonic mark, so a button labelled
  // "&Yes" is not found as "Yes".
  for (HWND child = GetWindow(modal, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (TextOf(child) == text) return child;
  }
  return nullptr;
}

void Type(HWND edit, const std::string& text) {
  SetFocus(edit);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Click(HWND button) { SendMessageA(button, BM_CLICK, 0, 0); }

void PressKey(HWND modal, UINT key) {
  HWND target = GetFocus();
  if (target == nullptr || (target != modal && !IsChild(modal, target))) target = modal;
  for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
    MSG press{target, message, key, message == WM_KEYUP ? 0xC0000001 : 1, static_cast<DWORD>(GetMessageTime()), {}};
    // IsDialogMessage turns keys such as Tab, Enter and Escape into dialog actions; a key it does
    // not take is dispatched normally.
    if (!IsDialogMessageA(modal, &press)) {
      TranslateMessage(&press);
      DispatchMessageA(&press);
    }
  }
}

void ProcessPostedMessages(HWND modal) {
  MSG posted;
  while (PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE)) {
    if (!IsDialogMessageA(modal, &posted)) {
      TranslateMessage(&posted);
      DispatchMessageA(&posted);
    }
  }
}

void ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;  // the program's end; the test goes on
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

namespace {

LRESULT FindItem(HWND list, const std::string& text) {
  const std::vector<std::string> texts = ListTexts(list);
  // Compares with regard to case and from the end, so the last of several duplicates wins: in a,
  // b, a the text a gives 2.
  for (std::size_t i = texts.size(); i-- > 0;) {
    if (texts[i] == text) return static_cast<LRESULT>(i);
  }
  return LB_ERR;
}

}  // namespace

bool SelectItem(HWND list, const std::string& text) {
  const LRESULT at = FindItem(list, text);
  if (at == LB_ERR) return false;
  SetFocus(list);
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
  return true;
}

bool DoubleClickItem(HWND list, const std::string& text) {
  if (!SelectItem(list, text)) return false;
  const LRESULT at = SendMessageA(list, LB_GETCURSEL, 0, 0);
  RECT item{};
  SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&item));
  // The item's middle in client coordinates: a rectangle from 0,16 to 100,32 gives 50,24.
  const LPARAM point = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageA(list, WM_LBUTTONUP, 0, point);
  SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
  SendMessageA(list, WM_LBUTTONUP, 0, point);
  return true;
}

bool ChooseItem(HWND combo, const std::string& text) {
  const LRESULT at =
      SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
  if (at == CB_ERR) return false;
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
  // CB_SETCURSEL does not notify the parent, so the message a user's choice would cause is sent by
  // hand.
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  return true;
}

namespace {

// List boxes and combo boxes answer the same three questions under their own message numbers.
struct ItemMessages {
  UINT count;
  UINT length;
  UINT text;
};

std::vector<std::string> ItemTexts(HWND control, const ItemMessages& ask) {
  std::vector<std::string> texts;
  // A failed count is -1, so the loop does not run and the result is empty.
  const LRESULT count = SendMessageA(control, ask.count, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::string text(static_cast<std::size_t>(SendMessageA(control, ask.length, i, 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(SendMessageA(control, ask.text, i, reinterpret_cast<LPARAM>(text.data()))));
    texts.push_back(text);
  }
  return texts;
}

}  // namespace

std::vector<std::string> ListTexts(HWND list) { return ItemTexts(list, {LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT}); }

std::vector<std::string> ComboTexts(HWND combo) {
  return ItemTexts(combo, {CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT});
}

bool IsCentredOnScreen(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT frame{};
  if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor) ||
      !GetWindowRect(window, &frame)) {
    return false;
  }
  const RECT& area = monitor.rcWork;
  // Sums of opposite edges are twice the centre, so 4 allows 2 pixels: edges 100 and 500 against 0
  // and 604 differ by 4 and pass.
  return std::abs((frame.left + frame.right) - (area.left + area.right)) <= 4 &&
         std::abs((frame.top + frame.bottom) - (area.top + area.bottom)) <= 4;
}

}  // namespace ostrel::test
