#pragma once

// The folder dialog's control ids; OK and Cancel are IDOK and IDCANCEL.

namespace ostrel::win32::select_dir {

enum ControlId : int {
  kPathLabel = 100,
  kPathEdit,
  kDirListLabel,
  kDirList,
  kFileListLabel,
  kFileList,
  kDriveLabel,
  kDriveCombo,
  kNetworkButton,
};

}  // namespace ostrel::win32::select_dir
