#include "platform/FolderCreation.h"

#include "platform/FileSystem.h"

namespace ostrel {
namespace {

bool IsDelimiter(char c) {
#ifdef _WIN32
  return c == '\\' || c == ':';
#else
  return c == PathDelim;
#endif
}

std::string WithoutTrailingDelimiter(const std::string& path) {
  return !path.empty() && path.back() == PathDelim ? path.substr(0, path.size() - 1) : path;
}

// The path up to and including its last delimiter ("" when it has none).
std::string ParentPath(const std::string& folder) {
  std::size_t end = folder.size();
  while (end > 0 && !IsDelimiter(folder[end - 1])) --end;
  return folder.substr(0, end);
}

// Where the climb to the parents ends: a drive ("C:") on Windows, the root on Linux.
bool IsClimbEnd(const std::string& folder) {
#ifdef _WIN32
  return folder.size() < 3;
#else
  return folder.empty();
#endif
}

void Create(const std::string& path) {
  if (path.empty()) throw EInOutError("Unable to create directory");
  const std::string folder = WithoutTrailingDelimiter(path);
  if (IsClimbEnd(folder) || FolderExists(folder) || ParentPath(folder) == folder) return;
  Create(ParentPath(folder));
  CreateFolder(folder);
}

}  // namespace

void ForceDirectories(const std::string& path) {
  Create(path);
  // The climb passes refusals over; without this check a folder that was never made would be stored.
  // Asked without its trailing delimiter: on Windows two backslashes alone name no folder, one names the root.
  const std::string folder = WithoutTrailingDelimiter(path);
  if (!FolderExists(folder.empty() ? path : folder)) throw EInOutError("Unable to create directory");
}

}  // namespace ostrel
