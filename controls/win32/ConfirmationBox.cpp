/*
 * Asks a yes/no question where Enter means Yes and Esc No; a failed box counts as No.
 */
#include "controls/MessageBoxes.h"
#include "controls/win32/CentredMessageBox.h"

namespace ostrel {

bool ConfirmationBox(const std::string& text) {
  static const win32::MessageBoxLook kConfirm{"Confirm", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1, IDYES, IDNO};
  return win32::ShowMessageBox(text, kConfirm) == IDYES;
}

}  // namespace ostrel
