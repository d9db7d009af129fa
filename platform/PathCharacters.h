#pragma once

#include <cstddef>
#include <string_view>

#include "platform/FileSystem.h"

// Paths are searched and cut by character, never by byte: in the double-byte ANSI code pages of Windows (932, 936,
// 949, 950) a character's second byte may be 0x5C, the backslash, and a byte search would cut the character in two.
// On Linux a name is the file system's bytes and every byte stands alone, whatever code page is named.
namespace ostrel {

// The code page a path's bytes are in: the system's ANSI one, as the ANSI calls take paths (CP_ACP).
inline constexpr unsigned kAnsiCodePage = 0;

// The delimiter of a path, as a set of one for the searches below.
inline constexpr std::string_view kPathDelimiter{&PathDelim, 1};
// Both separators the system takes in a path: '\' and '/' on Windows, '/' on Linux.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "\\/";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// Where the character after the one that starts at at begins; a lead byte at the very end stands alone.
std::size_t NextCharacter(std::string_view path, std::size_t at, unsigned codePage = kAnsiCodePage);

// The first character from from on, or the last one, that is one of delimiters (single-byte characters); npos for
// none.
std::size_t FindDelimiter(std::string_view path, std::string_view delimiters, std::size_t from = 0,
                          unsigned codePage = kAnsiCodePage);
std::size_t LastDelimiter(std::string_view path, std::string_view delimiters, unsigned codePage = kAnsiCodePage);

// Whether the path's last character is one of delimiters.
bool EndsWithDelimiter(std::string_view path, std::string_view delimiters, unsigned codePage = kAnsiCodePage);

}  // namespace ostrel
