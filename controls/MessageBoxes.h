#pragma once

#include <string>
#include <vector>

#include "controls/Application.h"

namespace ostrel {

// What a modal message box shows and answers, whatever draws it. Caption and text are bytes; the buttons' captions
// are the platform's, in the user's language.
enum class BoxIcon { kError, kInformation, kQuestion };
enum class BoxButtons { kOk, kYesNo };
enum class BoxAnswer { kOk, kYes, kNo };
// The buttons' answers, in their order in the box.
std::vector<BoxAnswer> AnswersOf(BoxButtons buttons);
struct MessageBoxDescription {
  std::string caption;
  std::string text;
  BoxIcon icon;
  BoxButtons buttons;
  BoxAnswer onEnter;
  // A box without Cancel would ignore Esc by the system's habit.
  BoxAnswer onEscape;
};

// The error display's box: the caption given, the error icon, one OK that Enter and Esc both press.
MessageBoxDescription ErrorBoxDescription(const std::string& caption, const std::string& text);
// As the error box, with the information icon.
MessageBoxDescription InformationBoxDescription(const std::string& caption, const std::string& text);
// Caption "Confirm", the question icon, Yes on Enter and No on Esc.
MessageBoxDescription ConfirmationBoxDescription(const std::string& text);

// Shows the box modally, owned by the active window and centred on the screen, and returns the answer: the
// back-end's.
BoxAnswer ShowMessageBox(const MessageBoxDescription& box);

// These are inline so that they are linked where the back-end that shows the box is.
inline void InformationBox(const std::string& caption, const std::string& text) {
  ShowMessageBox(InformationBoxDescription(caption, text));
}

// True only when Yes was pressed.
inline bool ConfirmationBox(const std::string& text) {
  return ShowMessageBox(ConfirmationBoxDescription(text)) == BoxAnswer::kYes;
}

class MessageBoxErrorDisplay : public ErrorDisplay {
 public:
  void ShowError(const std::string& caption, const std::string& text) override {
    ShowMessageBox(ErrorBoxDescription(caption, text));
  }
};

}  // namespace ostrel
