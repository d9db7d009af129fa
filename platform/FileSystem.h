#pragma once

// The file-system services Ostrel needs. Paths are byte strings passed to the system unchanged.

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

// Reads the whole file, opened for reading with no sharing: refused while any other process holds
// it open. Throws EFOpenError "Cannot open file <path>" with path as passed.
std::string ReadFileNoSharing(const std::string& path);

bool FolderExists(const std::string& folder);
// Creates one folder whose parent exists; false when the system refuses.
bool CreateFolder(const std::string& folder);

}  // namespace ostrel
