/*
 * Turns a neutral message box description into Win32 flags and button ids, shows the box and maps
 * the id that comes back to a BoxAnswer. IdOf serves both directions, so the Enter and Escape
 * buttons and the returned answer follow one mapping.
 */
#include "controls/MessageBoxes.h"

#include "controls/win32/CentredMessageBox.h"

namespace ostrel {
namespace {

UINT IconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kError: return MB_ICONERROR;
    case BoxIcon::kInformation: return MB_ICONINFORMATION;
    case BoxIcon::kQuestion: return MB_ICONQUESTION;
  }
  return 0;
}

int IdOf(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::kOk: return IDOK;
    case BoxAnswer::kYes: return IDYES;
    case BoxAnswer::kNo: return IDNO;
  }
  return IDCANCEL;
}

}  // namespace

BoxAnswer ShowMessageBox(const MessageBoxDescription& description) {
  const UINT buttons = description.buttons == BoxButtons::kYesNo ? MB_YESNO : MB_OK;
  const win32::MessageBoxLook look{description.caption.c_str(), buttons | IconOf(description.icon),
                                   IdOf(description.onEnter), IdOf(description.onEscape)};
  const int id = win32::ShowMessageBox(description.text, look);
  for (const BoxAnswer answer : AnswersOf(description.buttons)) {
    if (IdOf(answer) == id) return answer;
  }
  // An id that belongs to none of the answers offered for these buttons counts as the Escape
  // answer.
  return description.onEscape;
}

ErrorDisplay& SystemErrorDisplay() {
  static MessageBoxErrorDisplay display;
  return display;
}

}  // namespace ostrel
