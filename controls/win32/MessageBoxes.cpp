#include "controls/MessageBoxes.h"

#include "controls/win32/CentredMessageBox.h"

namespace ostrel {

void InformationBox(const std::string& caption, const std::string& text) {
  const win32::MessageBoxLook look{caption.c_str(), MB_OK | MB_ICONINFORMATION, IDOK, IDOK};
  win32::ShowMessageBox(text, look);
}

}  // namespace ostrel
