#pragma once

// The file-system services Ostrel needs. Paths are byte strings passed to the system unchanged.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace ostrel {

#ifdef _WIN32
inline constexpr char PathDelim = '\\';
#else
inline constexpr char PathDelim = '/';
#endif

// Directory look-up (find-first) of path: the last-write time of the first entry found, in local
// time as a DOS date and time, when that entry is not a folder and its time fits the DOS range
// (1980 to 2107). Nothing otherwise. "*" and "?" in the last component act as wildcards.
std::optional<std::uint32_t> FileAge(const std::string& path);

// Reads the file's text, opened for reading with no sharing: refused while any other process holds it open. The
// text ends at the first NUL, and no more than limit bytes of it are read, so a file of zeros or one that never
// ends (/proc) costs no more than what can be shown. A byte-order mark decides the form (platform/TextRead.h):
// UTF-16 text comes as UTF-8, without its mark. Throws EFOpenError "Cannot open file <path>" with path as
// passed.
std::string ReadTextNoSharing(const std::string& path, std::size_t limit);

bool FolderExists(const std::string& folder);
// Creates one folder whose parent exists; false when the system refuses.
bool CreateFolder(const std::string& folder);
// False when the system cannot hold a folder path this long, or a name in it this long.
bool FolderPathFits(const std::string& path);

}  // namespace ostrel
