#pragma once

#include <string>

// The process's current folder, which only the folder dialog moves, and the path rules that differ by system.
namespace ostrel {

// Empty when the system cannot tell it (on Linux, once the folder has been removed).
std::string GetCurrentFolder();
// False, with the process where it was, when the system refuses the folder.
bool SetCurrentFolder(const std::string& folder);

// Moves the process to where the folder dialog opens for start. Empty: stays. Otherwise start is taken as a full
// path against the current folder, "." and ".." resolved; a folder that cannot be entered leaves the process where
// it is. Windows keeps a current folder per drive: only a path on a drive letter moves the process, first to that
// drive's current folder and then, unless it is the drive's root, on to the folder itself; throws EInOutError when
// the drive cannot be entered.
void EnterStartFolder(const std::string& start);

// The root of a full path as the system names it: "/"; on Windows "X:\" for a folder on a drive, "\\server\share\"
// for one on a network share.
std::string RootOf(const std::string& folder);

// Whether two names of the file system name the same thing: byte for byte on Linux, ignoring case on Windows.
bool SameNames(const std::string& a, const std::string& b);

}  // namespace ostrel
