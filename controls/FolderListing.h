#pragma once

#include <string>
#include <vector>

namespace ostrel {

// What the folder dialog lists of one folder: names as the file system's bytes, each kind in the order shown.
struct FolderListing {
  std::vector<std::string> folders;
  std::vector<std::string> files;
};

// The folder's entries without "." and "..", and without hidden (dot) entries as a Linux file chooser does. A
// folder that cannot be read, or that changes while it is read, yields what could be read; an entry whose kind
// cannot be told (a dangling link, a link loop) counts as a file.
FolderListing ListFolder(const std::string& folder);

}  // namespace ostrel
