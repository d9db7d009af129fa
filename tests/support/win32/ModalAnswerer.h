#pragma once

// Answers the modal windows of the UI thread from a script, in order, for tests that drive the Win32 controls with
// messages in-process.

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ostrel::test {

// While it lives, every dialog or message box this thread shows is handed, once it has been shown, to the next step. A
// step drives the modal (sets texts, presses buttons and keys, even through nested modals, which take the steps after
// it); a modal still open when its step returns, or one that finds no step left, is cancelled, so a test never hangs on
// a modal. The step runs from the modal's own message loop, never from inside a hook.
class ModalAnswerer {
 public:
  using Step = std::function<void(HWND window)>;

  explicit ModalAnswerer(std::vector<Step> steps);
  ~ModalAnswerer();
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  int StepsLeft() const { return static_cast<int>(steps_.size()); }
  // The caption of every modal shown so far, also of those there was no step for.
  const std::vector<std::string>& Captions() const { return captions_; }

 private:
  static LRESULT CALLBACK OnSentMessage(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK AnswerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Answer(HWND modal);

  std::deque<Step> steps_;
  std::vector<std::string> captions_;
  HWND answers_ = nullptr;  // a message-only window: what a modal loop dispatches to it runs the steps
  HHOOK hook_ = nullptr;
  ModalAnswerer* outer_ = nullptr;
};

// Helpers for steps. Texts are bytes of the ANSI code page.
std::string TextOf(HWND window);
// The modal's child control with this id, or its first child showing exactly this text; null when there is none.
HWND ChildWithId(HWND modal, int id);
HWND ChildWithText(HWND modal, const std::string& text);
// Replaces an edit's text as typing would, notifying its parent.
void Type(HWND edit, const std::string& text);
// Clicks the button as the mouse would.
void Click(HWND button);
// Presses and releases a key on the modal's focused control, through the modal's own keyboard handling.
void PressKey(HWND modal, UINT key);
// Handles what has been posted to the thread as the modal's own loop would, such as the Cancel that the close box
// posts, so that a step sees its effect before it returns.
void ProcessPostedMessages(HWND modal);
// Handles whatever is waiting in the thread's queue, as the message loop would, but the program's end (WM_QUIT) is
// dropped so that the test goes on.
void ProcessMessages();
// Selects the list box's item with exactly this text and double-clicks it; false when there is no such item.
bool DoubleClickItem(HWND list, const std::string& text);
// Selects the list box's item with exactly this text; false when there is none.
bool SelectItem(HWND list, const std::string& text);
// Selects the combo box's item with exactly this text and tells its parent, as choosing it would; false when there is
// none.
bool ChooseItem(HWND combo, const std::string& text);
std::vector<std::string> ListTexts(HWND list);
std::vector<std::string> ComboTexts(HWND combo);
// Whether the whole framed window stands in the middle of its monitor's work area, give or take a pixel or two.
bool IsCentredOnScreen(HWND window);

}  // namespace ostrel::test
