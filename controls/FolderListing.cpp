/*
 * Reads a folder in one pass, drops the dot names, parts folders from files and sorts each kind
 * for display.
 */
#include "controls/FolderListing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "controls/qt/TextCodec.h"

namespace ostrel {
namespace {

bool IsHidden(const std::string& name) { return name.empty() || name.front() == '.'; }

// Sorted as the user reads the names, ignoring case; the bytes decide between names that read the same.
void SortAsShown(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int order = DecodeText(a).compare(DecodeText(b), Qt::CaseInsensitive);
    // The byte comparison gives "A" and "a" a fixed order, whatever order the file system returned
    // them in.
    return order != 0 ? order < 0 : a < b;
  });
}

}  // namespace

FolderListing ListFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  FolderListing listing;
  std::error_code error;
  fs::directory_iterator entry(fs::path(folder), error);
  // With an error code a failed step ends the loop instead of throwing, so the names already read
  // are kept.
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (IsHidden(name)) continue;
    // Separate from error, so one entry of unknown kind does not end the loop.
    std::error_code kindError;
    (entry->is_directory(kindError) ? listing.folders : listing.files).push_back(name);
  }
  SortAsShown(listing.folders);
  SortAsShown(listing.files);
  return listing;
}

}  // namespace ostrel
