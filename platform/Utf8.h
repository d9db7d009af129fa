#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

// The code point at a UTF-16 text's unit i, i moved past it; a lone surrogate comes back as itself.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i);

// Appends a code point to UTF-16 text, as a surrogate pair above U+FFFF.
void AppendUtf16(std::u16string& text, char32_t code);

// UTF-16 text as UTF-8 bytes; a lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

}  // namespace ostrel
