/*
 * Lists one folder's visible entries by name, sorted, and names the places where browsing can
 * start. Neither function throws for a folder that cannot be opened: the lists stay empty.
 */
#include "platform/FolderListing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/posix/MountPoints.h"

namespace ostrel {
namespace {

bool IsHidden(const std::string& name) { return name.empty() || name.front() == '.'; }

}  // namespace

FolderListing ListFolder(const std::string& folder, std::size_t mostEntries) {
  namespace fs = std::filesystem;
  FolderListing listing;
  std::error_code error;
  fs::directory_iterator entry(fs::path(folder), error);
  // Hidden entries count too: with mostEntries 2, a third entry marks the listing incomplete.
  for (std::size_t read = 0; !error && entry != fs::directory_iterator(); entry.increment(error), ++read) {
    if (read == mostEntries) {
      listing.complete = false;
      break;
    }
    const std::string name = entry->path().filename().string();
    if (IsHidden(name)) continue;
    // Kept apart from error, so an entry whose kind cannot be told lands among the files without
    // ending the loop.
    std::error_code kindError;
    (entry->is_directory(kindError) ? listing.folders : listing.files).push_back(name);
  }
  std::sort(listing.folders.begin(), listing.folders.end());
  std::sort(listing.files.begin(), listing.files.end());
  return listing;
}

std::vector<std::string> DriveRoots() {
  std::vector<std::string> roots = MountPoints();
  // Also where the root is no mount of its own (inside a chroot).
  if (!std::binary_search(roots.begin(), roots.end(), "/")) roots.insert(roots.begin(), "/");
  return roots;
}

}  // namespace ostrel
