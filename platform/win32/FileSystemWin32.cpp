// The file-system seam on Windows, straight onto the system's ANSI calls.

#include "platform/FileSystem.h"

#include <windows.h>

#include <algorithm>

#include "platform/Errors.h"
#include "platform/PathCharacters.h"
#include "platform/TextRead.h"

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

// The first read asks for the file's size and one byte more, no more than a chunk, and the reads grow from there:
// a small file costs a small buffer.
std::string ReadTextUpTo(HANDLE file, std::size_t limit, const std::string& path) {
  constexpr std::size_t kChunk = 64 * 1024;
  LARGE_INTEGER size;
  const bool sized = GetFileSizeEx(file, &size) && size.QuadPart > 0;
  std::size_t chunk = sized ? static_cast<std::size_t>(std::min<LONGLONG>(size.QuadPart + 1, kChunk)) : kChunk;
  TextRead text(limit);
  for (std::span<char> room = text.Room(chunk); !room.empty(); room = text.Room(chunk)) {
    DWORD got = 0;
    if (!ReadFile(file, room.data(), static_cast<DWORD>(room.size()), &got, nullptr)) {
      throw EFOpenError("Cannot open file " + path);
    }
    if (!text.Took(got)) break;
    chunk = std::min(2 * chunk, kChunk);
  }
  return std::move(text).Text();
}

// The DOS conversion is documented to fail outside these years, but not every implementation
// does (Wine wraps years after 2107 round), so the range is checked here first.
bool FitsDosDate(const FILETIME& local) {
  SYSTEMTIME when;
  return FileTimeToSystemTime(&local, &when) && when.wYear >= 1980 && when.wYear <= 2107;
}

struct FolderEntry {
  DWORD attributes;
  FILETIME written;
};

// A name with wildcards is searched for, as FindFirstFile matches it; any other name is one entry, read straight:
// under Wine a search opens and reads the folder, ten times the time, and the month list makes 31 of them.
std::optional<FolderEntry> EntryOf(const std::string& path) {
  const std::size_t name = LastDelimiter(path, kPathSeparators) + 1;  // npos + 1 is the whole path
  if (path.find_first_of("*?", name) == std::string::npos) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return FolderEntry{data.dwFileAttributes, data.ftLastWriteTime};
  }
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  FindClose(search);
  return FolderEntry{found.dwFileAttributes, found.ftLastWriteTime};
}

// How many UTF-16 units the bytes of the ANSI code page make.
std::size_t SystemLength(std::string_view bytes) {
  return bytes.empty() ? 0
                       : static_cast<std::size_t>(
                             MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0));
}

}  // namespace

std::optional<std::uint32_t> FileAge(const std::string& path) {
  const std::optional<FolderEntry> entry = EntryOf(path);
  if (!entry || (entry->attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
  FILETIME local;
  if (!FileTimeToLocalFileTime(&entry->written, &local) || !FitsDosDate(local)) {
    return std::nullopt;
  }
  WORD dosDate = 0;
  WORD dosTime = 0;
  if (!FileTimeToDosDateTime(&local, &dosDate, &dosTime)) return std::nullopt;
  return static_cast<std::uint32_t>(dosDate) << 16 | dosTime;
}

std::string ReadTextNoSharing(const std::string& path, std::size_t limit) {
  const HANDLE opened =
      CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) throw EFOpenError("Cannot open file " + path);
  const OwnedHandle file(opened);
  return ReadTextUpTo(file.get(), limit, path);
}

bool FolderExists(const std::string& folder) {
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolder(const std::string& folder) { return CreateDirectoryA(folder.c_str(), nullptr) != 0; }

// The system counts a path as the ANSI calls hand it on, in UTF-16 units, not in bytes: CreateDirectoryA takes
// MAX_PATH less room for an 8.3 file name, and a name holds 255.
bool FolderPathFits(const std::string& path) {
  constexpr std::size_t kLongestFolderPath = MAX_PATH - 12;
  constexpr std::size_t kLongestName = 255;
  if (SystemLength(path) >= kLongestFolderPath) return false;
  std::size_t start = 0;
  for (std::size_t delimiter = FindDelimiter(path, kPathSeparators); delimiter != std::string::npos;
       delimiter = FindDelimiter(path, kPathSeparators, start)) {
    if (SystemLength(std::string_view(path).substr(start, delimiter - start)) > kLongestName) return false;
    start = delimiter + 1;
  }
  return SystemLength(std::string_view(path).substr(start)) <= kLongestName;
}

}  // namespace ostrel
