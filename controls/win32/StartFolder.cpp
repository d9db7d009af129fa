/*
 * Resolves the start path, then moves the process in two steps: a refused drive throws, a refused
 * folder is ignored.
 */
#include "controls/win32/StartFolder.h"

#include <windows.h>

#include <cctype>

#include "controls/win32/CurrentFolder.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"

namespace ostrel::win32 {
namespace {

std::string FullPath(const std::string& path) {
  std::string full(MAX_PATH, '\0');
  for (;;) {
    const DWORD needed = GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (needed == 0) return path;
    // On success the count omits the NUL; when the buffer is too small it includes it. A
    // 300-character result first gives 301, and the resized buffer then fits.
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

// Checks only length and separator, so the caller must have established the drive letter first.
bool IsDriveRoot(const std::string& path) { return path.size() == 3 && (path[2] == '\\' || path[2] == '/'); }

}  // namespace

void EnterStartFolder(const std::string& start) {
  if (start.empty()) return;
  const std::string full = FullPath(start);
  if (!StartsWithDrive(full)) return;
  // "X:" names the drive's current folder, which is where the system goes for it.
  const std::string drive = full.substr(0, 2);
  if (!SetCurrentFolder(drive)) {
    throw EInOutError("Drive " + drive + " cannot be entered (I/O error " + std::to_string(GetLastError()) + ")");
  }
  // For "C:\" the process stays in that drive's current folder, which need not be the root.
  if (!IsDriveRoot(full)) SetCurrentFolder(full);
}

}  // namespace ostrel::win32
