#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

// Bytes from day files and the registry, as text for display: UTF-8 where the bytes are valid UTF-8, otherwise
// Windows-1252 (what day files written on Western Windows carry). A byte-order mark is part of the bytes and stays.

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Writes one UTF-16 unit for each byte; the five bytes the code page leaves undefined map to the same C1 code
// point, as Windows itself converts them.
void DecodeWindows1252(std::string_view bytes, char16_t* out);

// The decoded text as UTF-16, at most maxUnits units of it; the whole text decides which encoding it is.
std::u16string DecodeToUtf16(std::string_view bytes, std::size_t maxUnits = std::u16string::npos);

// What a list cell shows of its bytes: at most this many units, as a native list fills its cells from a buffer of
// its own. The list shortens the text again at every repaint, and a day file of megabytes would freeze the window.
inline constexpr std::size_t kShownCellLength = 1024;
inline std::u16string CellText(std::string_view bytes) { return DecodeToUtf16(bytes, kShownCellLength); }
// The bytes that can fill a cell: a unit takes at most three bytes of UTF-8, a line break shows as three, and a
// character cut at the end takes up to three more.
inline constexpr std::size_t kShownCellBytes = 3 * kShownCellLength + 3;

}  // namespace ostrel
