/*
 * Reads, changes and compares folders through std::filesystem, with file system errors coming back
 * as an empty string or false, or ignored when entering the start folder.
 */
#include "platform/CurrentFolder.h"

#include <filesystem>
#include <system_error>

namespace ostrel {

namespace fs = std::filesystem;

std::string GetCurrentFolder() {
  std::error_code error;
  const fs::path current = fs::current_path(error);
  return error ? std::string() : current.string();
}

bool SetCurrentFolder(const std::string& folder) {
  std::error_code error;
  fs::current_path(fs::path(folder), error);
  return !error;
}

void EnterStartFolder(const std::string& start) {
  if (start.empty()) return;
  std::error_code error;
  fs::path full = fs::absolute(fs::path(start), error).lexically_normal();
  // A trailing slash leaves the path without a filename, so /home/a/ is cut to /home/a; the root
  // stays as it is.
  if (!full.has_filename() && full != full.root_path()) full = full.parent_path();
  SetCurrentFolder(full.string());
}

std::string RootOf(const std::string& folder) { return fs::path(folder).root_path().string(); }

bool SameNames(const std::string& a, const std::string& b) { return a == b; }

}  // namespace ostrel
