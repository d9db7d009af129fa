// The folder dialog's listing and drives on Windows. Names stay bytes of the ANSI code page, as the ANSI calls take
// them; the folder is read through the wide calls so that a name the code page cannot write is told from one it can.

#include "platform/FolderListing.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "platform/PathCharacters.h"

namespace ostrel {
namespace {

bool IsDotEntry(const wchar_t* name) { return lstrcmpW(name, L".") == 0 || lstrcmpW(name, L"..") == 0; }

std::wstring Wide(const std::string& bytes, UINT codePage) {
  std::wstring text(bytes.size(), L'\0');
  text.resize(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                           text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string Converted(const std::wstring& name, UINT codePage, DWORD flags, BOOL* lossy) {
  const int size = static_cast<int>(name.size());
  std::string bytes(
      static_cast<std::size_t>(WideCharToMultiByte(codePage, flags, name.data(), size, nullptr, 0, nullptr, nullptr)),
      '\0');
  WideCharToMultiByte(codePage, flags, name.data(), size, bytes.data(), static_cast<int>(bytes.size()), nullptr, lossy);
  return bytes;
}

// The name in the ANSI code page, or nothing where it cannot write it as it is: a best fit or a "?" would name
// another file, or none.
std::optional<std::string> AnsiName(const std::wstring& name) {
  // A system set to UTF-8 as its ANSI code page writes every name but a broken one; that conversion refuses the
  // best-fit flag and the lossy report.
  if (GetACP() == CP_UTF8) {
    std::string bytes = Converted(name, CP_UTF8, WC_ERR_INVALID_CHARS, nullptr);
    if (bytes.empty() && !name.empty()) return std::nullopt;
    return bytes;
  }
  BOOL lossy = FALSE;
  std::string bytes = Converted(name, CP_ACP, WC_NO_BEST_FIT_CHARS, &lossy);
  if (lossy) return std::nullopt;
  return bytes;
}

struct Entry {
  std::wstring shown;
  std::wstring shortName;
};

// Sorted as the user reads the names in the user's language, ignoring case; the characters decide between names that
// read the same.
void SortAsShown(std::vector<Entry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    const int order =
        CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.shown.data(), static_cast<int>(a.shown.size()),
                       b.shown.data(), static_cast<int>(b.shown.size()));
    return order != CSTR_EQUAL && order != 0 ? order == CSTR_LESS_THAN : a.shown < b.shown;
  });
}

// A folder the ANSI code page cannot name goes by its short name, where it has one the code page writes; a file, which
// is only looked at, shows as the ANSI calls would give it.
void Add(const Entry& entry, bool folder, FolderListing& listing) {
  const std::optional<std::string> name = AnsiName(entry.shown);
  if (name || !folder) {
    (folder ? listing.folders : listing.files).push_back(name ? *name : Converted(entry.shown, CP_ACP, 0, nullptr));
    return;
  }
  const std::optional<std::string> shortName = entry.shortName.empty() ? std::nullopt : AnsiName(entry.shortName);
  listing.foreignFolders.push_back({Converted(entry.shown, CP_UTF8, 0, nullptr), shortName.value_or("")});
}

}  // namespace

FolderListing ListFolder(const std::string& folder, std::size_t mostEntries) {
  FolderListing listing;
  const std::string pattern = folder + (EndsWithDelimiter(folder, kPathSeparators) ? "*" : "\\*");
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(Wide(pattern, CP_ACP).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return listing;
  std::vector<Entry> folders;
  std::vector<Entry> files;
  std::size_t read = 0;
  do {
    if (IsDotEntry(found.cFileName)) continue;
    if (read++ == mostEntries) {
      listing.complete = false;
      break;
    }
    // Hidden entries stay hidden, as the system's own file dialogs keep them.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) continue;
    (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? folders : files)
        .push_back({found.cFileName, found.cAlternateFileName});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  SortAsShown(folders);
  SortAsShown(files);
  for (const Entry& entry : folders) Add(entry, true, listing);
  for (const Entry& entry : files) Add(entry, false, listing);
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
