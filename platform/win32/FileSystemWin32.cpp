// The file-system seam on Windows, straight onto the system's ANSI calls.

#include "platform/FileSystem.h"

#include <windows.h>

#include "platform/Errors.h"

namespace ostrel {

namespace {

class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() { CloseHandle(handle_); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::string ReadToEnd(HANDLE file, const std::string& path) {
  std::string text;
  char chunk[64 * 1024];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
      throw EFOpenError("Cannot open file " + path);
    }
    if (got == 0) return text;
    text.append(chunk, got);
  }
}

// The DOS conversion is documented to fail outside these years, but not every implementation
// does (Wine wraps years after 2107 round), so the range is checked here first.
bool FitsDosDate(const FILETIME& local) {
  SYSTEMTIME when;
  return FileTimeToSystemTime(&local, &when) && when.wYear >= 1980 && when.wYear <= 2107;
}

}  // namespace

std::optional<std::uint32_t> FileAge(const std::string& path) {
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  FindClose(search);
  if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
  FILETIME local;
  if (!FileTimeToLocalFileTime(&found.ftLastWriteTime, &local) || !FitsDosDate(local)) {
    return std::nullopt;
  }
  WORD dosDate = 0;
  WORD dosTime = 0;
  if (!FileTimeToDosDateTime(&local, &dosDate, &dosTime)) return std::nullopt;
  return static_cast<std::uint32_t>(dosDate) << 16 | dosTime;
}

std::string ReadFileNoSharing(const std::string& path) {
  const HANDLE opened = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) throw EFOpenError("Cannot open file " + path);
  const OwnedHandle file(opened);
  return ReadToEnd(file.get(), path);
}

bool FolderExists(const std::string& folder) {
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolder(const std::string& folder) { return CreateDirectoryA(folder.c_str(), nullptr) != 0; }

}  // namespace ostrel
