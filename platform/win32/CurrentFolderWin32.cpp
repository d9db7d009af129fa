/*
 * Reads and changes the process's current folder through the ANSI calls, and compares and splits
 * folder names. EnterStartFolder makes the start path absolute, enters its drive and then the
 * folder itself.
 */
#include "platform/CurrentFolder.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

#include "platform/Errors.h"
#include "platform/PathCharacters.h"

namespace ostrel {
namespace {

std::string FullPath(const std::string& path) {
  std::string full(MAX_PATH, '\0');
  for (;;) {
    const DWORD needed = GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (needed == 0) return path;
    // On success the count leaves out the closing NUL; when the buffer is too small it includes
    // it, so the next round has room.
    if (needed < full.size()) {
      full.resize(needed);
      return full;
    }
    full.resize(needed);
  }
}

bool StartsWithDrive(const std::string& path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// Checks no drive letter: callers must have passed StartsWithDrive first.
bool IsDriveRoot(const std::string& path) { return path.size() == 3 && (path[2] == '\\' || path[2] == '/'); }

}  // namespace

std::string GetCurrentFolder() {
  std::string folder;
  DWORD needed = GetCurrentDirectoryA(0, nullptr);
  // The folder may change between the two calls; a larger need means ask again.
  while (needed > 0) {
    folder.assign(needed, '\0');
    const DWORD written = GetCurrentDirectoryA(needed, folder.data());
    if (written < needed) {
      folder.resize(written);
      return folder;
    }
    needed = written;
  }
  return {};
}

bool SetCurrentFolder(const std::string& folder) { return SetCurrentDirectoryA(folder.c_str()) != 0; }

// An empty start, or one that resolves to no drive letter, such as a network path, changes
// nothing.
void EnterStartFolder(const std::string& start) {
  if (start.empty()) return;
  const std::string full = FullPath(start);
  if (!StartsWithDrive(full)) return;
  // "X:" names the drive's current folder, which is where the system goes for it.
  const std::string drive = full.substr(0, 2);
  if (!SetCurrentFolder(drive)) {
    throw EInOutError("Drive " + drive + " cannot be entered (I/O error " + std::to_string(GetLastError()) + ")");
  }
  // The result is ignored, so a folder that cannot be entered leaves the process on the drive. A
  // bare root such as "C:\" also stays in the drive's current folder.
  if (!IsDriveRoot(full)) SetCurrentFolder(full);
}

std::string RootOf(const std::string& folder) {
  if (StartsWithDrive(folder)) return folder.substr(0, 2) + '\\';
  // For a network path the root runs through the share: in "\\server\share\dir" the search starts
  // at 2, finds the separators at 8 and 14, and keeps "\\server\share\".
  std::string::size_type end = 2;
  for (int separators = 0; separators < 2 && end != std::string::npos; ++separators) {
    end = FindDelimiter(folder, "\\", end + (separators == 0 ? 0 : 1));
  }
  return end == std::string::npos ? folder + '\\' : folder.substr(0, end + 1);
}

bool SameNames(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace ostrel
