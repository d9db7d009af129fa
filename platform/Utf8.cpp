/*
 * Converts between UTF-16 units and code points, and encodes UTF-16 as UTF-8. EncodeUtf8 walks the
 * text with NextCodePoint, which moves the index itself, so the loop has no step of its own.
 */
#include "platform/Utf8.h"

#include <array>
#include <cstdint>

namespace ostrel {

char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
  // i must be below the text's size here; only the second unit is checked.
  const char32_t unit = text[i++];
  const bool paired = unit >= 0xD800 && unit <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF;
  // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  return paired ? 0x10000 + ((unit - 0xD800) << 10) + (text[i++] - 0xDC00) : unit;
}

void AppendUtf16(std::u16string& text, char32_t code) {
  if (code < 0x10000) {
    text.push_back(static_cast<char16_t>(code));
  } else {
    code -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
  }
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t code = NextCodePoint(text, i);
    if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr std::array<unsigned char, 4> kLead{0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC has two following bytes: E0 | 2 makes E2, then come 82 and AC.
    bytes += static_cast<char>(kLead[following] | (code >> (6 * following)));
    for (int k = following - 1; k >= 0; --k) bytes += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
  }
  return bytes;
}

}  // namespace ostrel
