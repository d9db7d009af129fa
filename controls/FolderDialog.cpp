/*
 * Works out what the folder dialog lists and decides, without drawing anything. A folder's path
 * becomes a chain of open rows from its root, with its subfolders as closed rows below;
 * AddForeignFolders then extends that list, so it needs one DirListOf has built. The rest matches
 * folders to drives, words rows for a screen reader and settles whether OK may end the dialog.
 */
#include "controls/FolderDialog.h"

#include <algorithm>
#include <iterator>

#include "platform/CurrentFolder.h"
#include "platform/FileSystem.h"
#include "platform/PathCharacters.h"

namespace ostrel::folder_dialog {
namespace {

std::string Joined(const std::string& parent, const std::string& name) {
  return parent + (EndsWithDelimiter(parent, kPathDelimiter) ? "" : std::string(1, PathDelim)) + name;
}

constexpr bool PlacesFollowTheParts() {
  for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
    if (static_cast<std::size_t>(kPlaces[i].part) != i) return false;
  }
  return std::size(kPlaces) == static_cast<std::size_t>(Part::kCancel) + 1;
}
static_assert(PlacesFollowTheParts(), "PlaceOf looks a part up by its number");

// The character after root must be a delimiter unless root ends in one: "/mnt2" does not lie on
// "/mnt", while "/usr" lies on "/".
bool LiesOn(const std::string& folder, const std::string& root) {
  if (root.empty() || folder.size() < root.size() || !SameNames(folder.substr(0, root.size()), root)) return false;
  // A folder that starts with root has a character's start right after it.
  return folder.size() == root.size() || EndsWithDelimiter(root, kPathDelimiter) || folder[root.size()] == PathDelim;
}

}  // namespace

std::string LabelName(std::string_view label) {
  std::string name;
  for (std::size_t at = 0; at < label.size(); ++at) {
    // Skipping to the next character keeps the second of a doubled "&&"; a lone "&" at the very
    // end stays as text.
    if (label[at] == '&' && at + 1 < label.size()) ++at;
    name += label[at];
  }
  return name;
}

std::string_view SpokenDirKind(bool open) { return open ? ", open folder" : ", folder"; }

std::string SpokenDirItem(const DirItem& item) {
  return (item.ownName.empty() ? item.name : item.ownName) + std::string(SpokenDirKind(item.open));
}

FolderListing ListedFolder(const std::string& folder) { return ListFolder(folder, kListedEntries); }

std::vector<std::string> FileRows(const FolderListing& listing) {
  std::vector<std::string> rows;
  rows.reserve(listing.files.size() + 1);
  if (!listing.complete) rows.emplace_back(kMoreNote);
  rows.insert(rows.end(), listing.files.begin(), listing.files.end());
  return rows;
}

DirList DirListOf(const std::string& root, const std::string& folder, const std::vector<std::string>& subfolders) {
  // For root "/" and folder "/usr/lib" the rows are "/" at depth 0, "usr" at 1 and "lib" at 2, and
  // shownAt is 2.
  DirList list{{{root, root, 0, true, {}}}, 0};
  for (std::string::size_type start = root.size(); start < folder.size();) {
    const std::string::size_type end = std::min(FindDelimiter(folder, kPathDelimiter, start), folder.size());
    // Empty pieces, as a doubled delimiter leaves, make no row.
    if (end > start) {
      const std::string name = folder.substr(start, end - start);
      const DirItem& parent = list.items.back();
      list.items.push_back({name, Joined(parent.path, name), parent.depth + 1, true, {}});
    }
    start = end + 1;
  }
  list.shownAt = static_cast<int>(list.items.size()) - 1;
  // A copy, since the rows added below may move the vector's storage and leave a reference
  // dangling.
  const std::string shown = list.items.back().path;
  for (const std::string& name : subfolders)
    list.items.push_back({name, Joined(shown, name), list.shownAt + 1, false, {}});
  return list;
}

void AddForeignFolders(DirList& list, const std::vector<ForeignFolder>& folders) {
  const std::string shown = list.items[static_cast<std::size_t>(list.shownAt)].path;
  for (const ForeignFolder& folder : folders) {
    // The empty path marks a row that cannot be entered; OpenDirRow throws on it.
    const std::string path = folder.shortName.empty() ? std::string() : Joined(shown, folder.shortName);
    list.items.push_back({folder.shortName, path, list.shownAt + 1, false, folder.ownName});
  }
}

int DriveOf(const std::string& folder, const std::vector<std::string>& drives) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(drives.size()); ++i) {
    const std::string& root = drives[static_cast<std::size_t>(i)];
    // With drives "/" and "/mnt/usb", "/mnt/usb/a" lies on both and gets the longer, index 1; of
    // equally long roots the first stays.
    if (LiesOn(folder, root) && (best < 0 || root.size() > drives[static_cast<std::size_t>(best)].size())) best = i;
  }
  return best;
}

bool OkEndsDialog(const std::string& path, const std::function<bool(const std::string& question)>& confirm) {
  return FolderExists(path) || confirm(kCreateQuestion);
}

}  // namespace ostrel::folder_dialog
