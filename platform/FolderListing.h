#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ostrel {

// A folder whose own name the system's calls for names cannot take: on Windows a name the ANSI code page cannot write
// (C:\Дневник on a Western system), which the ANSI calls would get as "???????".
struct ForeignFolder {
  std::string ownName;    // in UTF-8, for showing
  std::string shortName;  // the name the ANSI calls reach it by; empty where it has none
};

// What the folder dialog lists of one folder: names as the file system's bytes.
struct FolderListing {
  std::vector<std::string> folders;
  std::vector<std::string> files;
  // False when reading stopped at the bound with entries left unread.
  bool complete = true;
  // Folders that the names above cannot hold, in the order the user's language sorts their own names; on Linux none.
  std::vector<ForeignFolder> foreignFolders;
};

// The folder's first mostEntries entries as the system gives them ("." and ".." aside, hidden ones counted),
// without hidden ones: on Linux those whose names start with "." as a file chooser hides them, in byte order; on
// Windows those marked hidden, as the system's own dialogs keep them, in the order the user's language sorts them.
// Nothing past the bound is read, so a folder of any size costs the same. A folder that cannot be read, or that
// changes while it is read, yields what could be read; an entry whose kind cannot be told (a dangling link, a link
// loop) counts as a file.
FolderListing ListFolder(const std::string& folder, std::size_t mostEntries);

// Where the drive box can go: the drive letters ("C:") on Windows; on Linux the mount points of the mount table
// (see posix/MountPoints.h) and the root, which is always somewhere to go. No file system is asked anything.
std::vector<std::string> DriveRoots();

}  // namespace ostrel
