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

// The decoded text as UTF-16; the whole text decides which encoding it is.
std::u16string DecodeToUtf16(std::string_view bytes);

// The code point at a UTF-16 text's unit i, i moved past it; a lone surrogate comes back as itself.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i);

// Text back as UTF-8 bytes; a lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

}  // namespace ostrel
