/*
 * Fixes the icon, the buttons and the Enter and Esc answers of each kind of box, for a back-end to
 * draw.
 */
#include "controls/MessageBoxes.h"

namespace ostrel {

std::vector<BoxAnswer> AnswersOf(BoxButtons buttons) {
  if (buttons == BoxButtons::kYesNo) return {BoxAnswer::kYes, BoxAnswer::kNo};
  return {BoxAnswer::kOk};
}

MessageBoxDescription ErrorBoxDescription(const std::string& caption, const std::string& text) {
  return {caption, text, BoxIcon::kError, BoxButtons::kOk, BoxAnswer::kOk, BoxAnswer::kOk};
}

MessageBoxDescription InformationBoxDescription(const std::string& caption, const std::string& text) {
  return {caption, text, BoxIcon::kInformation, BoxButtons::kOk, BoxAnswer::kOk, BoxAnswer::kOk};
}

MessageBoxDescription ConfirmationBoxDescription(const std::string& text) {
  // The last two answers are onEnter and onEscape, in that order; Esc therefore makes
  // ConfirmationBox return false.
  return {"Confirm", text, BoxIcon::kQuestion, BoxButtons::kYesNo, BoxAnswer::kYes, BoxAnswer::kNo};
}

}  // namespace ostrel
