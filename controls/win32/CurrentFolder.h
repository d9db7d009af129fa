#pragma once

#include <string>

namespace ostrel::win32 {

// The process's current folder, which only the folder dialog moves; empty when the system cannot tell it.
std::string GetCurrentFolder();
// False when the system refuses the folder.
bool SetCurrentFolder(const std::string& folder);

}  // namespace ostrel::win32
