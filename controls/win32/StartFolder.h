#pragma once

#include <string>

namespace ostrel::win32 {

// Moves the process to the folder the folder dialog opens on for start. Empty: stays. Otherwise start is expanded to a
// full path; only a path on a drive letter moves the process, first to that drive's current folder and then, unless it
// is the drive's root, on to the folder itself where it can be entered. Throws EInOutError when the drive cannot be
// entered.
void EnterStartFolder(const std::string& start);

}  // namespace ostrel::win32
