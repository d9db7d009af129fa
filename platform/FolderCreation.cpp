#include "platform/FolderCreation.h"

#include <vector>

#include "platform/FileSystem.h"
#include "platform/PathCharacters.h"

namespace ostrel {
namespace {

// What ends a parent's path: on Windows a drive's colon too ("C:name").
#ifdef _WIN32
constexpr std::string_view kParentDelimiters = "\\:";
#else
constexpr std::string_view kParentDelimiters = kPathDelimiter;
#endif

std::string WithoutTrailingDelimiter(const std::string& path) {
  return EndsWithDelimiter(path, kPathDelimiter) ? path.substr(0, path.size() - 1) : path;
}

// The length of the folder's path up to and including its last delimiter (0 when it has none).
std::size_t ParentLength(std::string_view folder) {
  return LastDelimiter(folder, kParentDelimiters) + 1;  // npos + 1 is 0
}

// Where the climb to the parents ends: a drive ("C:") on Windows, the root on Linux.
bool IsClimbEnd(const std::string& folder) {
#ifdef _WIN32
  return folder.size() < 3;
#else
  return folder.empty();
#endif
}

// The lengths of the folders the climb finds missing, deepest first: each folder on the way is a prefix of the
// path, so one string shrinks in place as the climb goes up and grows again as the folders are made.
std::vector<std::size_t> ClimbToAnExistingFolder(const std::string& path) {
  std::vector<std::size_t> missing;
  std::string folder = path;
  while (true) {
    if (folder.empty()) throw EInOutError("Unable to create directory");
    if (EndsWithDelimiter(folder, kPathDelimiter)) folder.pop_back();  // one trailing delimiter, for this work only
    const std::size_t parent = ParentLength(folder);
    if (IsClimbEnd(folder) || FolderExists(folder) || parent == folder.size()) return missing;
    missing.push_back(folder.size());
    folder.resize(parent);
  }
}

void Create(const std::string& path) {
  const std::vector<std::size_t> missing = ClimbToAnExistingFolder(path);
  std::string folder;
  for (auto length = missing.rbegin(); length != missing.rend(); ++length) {
    folder.append(path, folder.size(), *length - folder.size());
    CreateFolder(folder);
  }
}

}  // namespace

// A path the system cannot hold fails before anything is made: a typed path of thousands of characters would
// otherwise leave as many folders behind as fit.
void ForceDirectories(const std::string& path) {
  if (!FolderPathFits(path)) throw EInOutError("Unable to create directory");
  Create(path);
  // The climb passes refusals over; without this check a folder that was never made would be stored.
  // Asked without its trailing delimiter: on Windows two backslashes alone name no folder, one names the root.
  const std::string folder = WithoutTrailingDelimiter(path);
  if (!FolderExists(folder.empty() ? path : folder)) throw EInOutError("Unable to create directory");
}

std::string FolderAsMade(const std::string& path) {
#ifdef _WIN32
  const bool delimited = EndsWithDelimiter(path, kPathDelimiter);
  const std::string_view folder(path.data(), path.size() - (delimited ? 1 : 0));
  const std::size_t name = ParentLength(folder);
  std::size_t kept = name;  // the end of the name's last character that is neither a space nor a dot
  for (std::size_t at = name; at < folder.size(); at = NextCharacter(folder, at)) {
    if (folder[at] != ' ' && folder[at] != '.') kept = NextCharacter(folder, at);
  }
  if (kept == name || kept == folder.size()) return path;
  return path.substr(0, kept) + (delimited ? std::string(1, PathDelim) : std::string());
#else
  return path;
#endif
}

}  // namespace ostrel
