#pragma once

// Text in a Windows ANSI code page: what a day file, a folder name or a registry value written by a program that
// is not Unicode holds.

#include <string>
#include <string_view>

namespace ostrel {

inline constexpr unsigned kWesternCodePage = 1252;

// The ANSI code page Windows uses for a language, by a locale name as the C library takes it ("ja_JP.UTF-8",
// "zh_TW", "sr_RS@latin", "C"): the language, and for Chinese and Serbian the region or script, decide.
unsigned AnsiCodePageOfLocale(std::string_view locale);

// The ANSI code page text of this system's user is written in: on Windows the system's own, elsewhere the one
// Windows uses for the language the user's characters are set in (LC_ALL, else LC_CTYPE, else LANG).
unsigned AnsiCodePage();

// Bytes in the code page as UTF-16, as Windows converts them. In 1252 the five bytes the page leaves undefined are
// the C1 code point of their byte, as on Windows; elsewhere on Linux a byte or sequence the page does not define
// becomes one U+FFFD, where Windows has a default character of its own for some pages.
std::u16string DecodeCodePage(std::string_view bytes, unsigned codePage);

// Bytes in AnsiCodePage() as UTF-16.
std::u16string DecodeAnsi(std::string_view bytes);

}  // namespace ostrel
