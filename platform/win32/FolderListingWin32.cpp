// The folder dialog's listing and drives on Windows, straight onto the system's ANSI calls so that names stay bytes
// of the ANSI code page.

#include "platform/FolderListing.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "platform/PathCharacters.h"

namespace ostrel {
namespace {

bool IsDotEntry(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

// Sorted as the user reads the names in the user's language, ignoring case; the bytes decide between names that read
// the same.
void SortAsShown(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int order = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                                     b.data(), static_cast<int>(b.size()));
    return order != CSTR_EQUAL && order != 0 ? order == CSTR_LESS_THAN : a < b;
  });
}

}  // namespace

FolderListing ListFolder(const std::string& folder, std::size_t mostEntries) {
  FolderListing listing;
  const std::string pattern = folder + (EndsWithDelimiter(folder, kPathSeparators) ? "*" : "\\*");
  WIN32_FIND_DATAA entry;
  const HANDLE search = FindFirstFileA(pattern.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return listing;
  std::size_t read = 0;
  do {
    if (IsDotEntry(entry.cFileName)) continue;
    if (read++ == mostEntries) {
      listing.complete = false;
      break;
    }
    // Hidden entries stay hidden, as the system's own file dialogs keep them.
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) continue;
    (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? listing.folders : listing.files).push_back(entry.cFileName);
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  SortAsShown(listing.folders);
  SortAsShown(listing.files);
  return listing;
}

std::vector<std::string> DriveRoots() {
  std::vector<std::string> drives;
  const DWORD present = GetLogicalDrives();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (present & (1u << (letter - 'A'))) drives.push_back({letter, ':'});
  }
  return drives;
}

}  // namespace ostrel
