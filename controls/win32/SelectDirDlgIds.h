#pragma once

#include <windows.h>

#include "controls/FolderDialog.h"

namespace ostrel::win32::select_dir {

// A part's control id: OK and Cancel are the dialog's own, the others numbered from 100 in the parts' order.
constexpr int IdOf(folder_dialog::Part part) {
  switch (part) {
    case folder_dialog::Part::kOk: return IDOK;
    case folder_dialog::Part::kCancel: return IDCANCEL;
    default: return 100 + static_cast<int>(part);
  }
}

}  // namespace ostrel::win32::select_dir
