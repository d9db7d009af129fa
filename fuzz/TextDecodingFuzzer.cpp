// Any bytes as text for display: valid UTF-8 decodes as Qt decodes UTF-8, keeping a leading byte-order mark, and
// encodes back to the same bytes; anything else is the user's code page, and in Windows-1252 one character for
// each byte. No code page may crash or lose the text.

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <string_view>

#include "controls/qt/TextCodec.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "text decoding broken: %s\n", what);
  std::abort();
}

// Well-formed UTF-8 by the table of well-formed byte sequences, range by range.
bool WellFormedUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  const auto in = [](unsigned char byte, unsigned low, unsigned high) { return byte >= low && byte <= high; };
  while (p != end) {
    const unsigned char b = *p;
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (b <= 0x7F)
      length = 1;
    else if (in(b, 0xC2, 0xDF))
      length = 2;
    else if (b == 0xE0)
      length = 3, low = 0xA0;
    else if (in(b, 0xE1, 0xEC) || in(b, 0xEE, 0xEF))
      length = 3;
    else if (b == 0xED)
      length = 3, high = 0x9F;
    else if (b == 0xF0)
      length = 4, low = 0x90;
    else if (in(b, 0xF1, 0xF3))
      length = 4;
    else if (b == 0xF4)
      length = 4, high = 0x8F;
    else
      return false;
    if (static_cast<std::size_t>(end - p) < length) return false;
    if (length > 1 && !in(p[1], low, high)) return false;
    for (std::size_t i = 2; i < length; ++i) {
      if (!in(p[i], 0x80, 0xBF)) return false;
    }
    p += length;
  }
  return true;
}

// Windows-1252 from the C library's own table; the five bytes it leaves undefined stay the C1 code point.
std::array<char16_t, 256> Windows1252() {
  std::array<char16_t, 256> table{};
  const iconv_t convert = iconv_open("UTF-16LE", "CP1252");
  Require(convert != reinterpret_cast<iconv_t>(-1), "no CP1252 in iconv");
  for (int byte = 0; byte < 256; ++byte) {
    char in = static_cast<char>(byte);
    unsigned char out[4] = {};
    char* inPos = &in;
    char* outPos = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(convert, nullptr, nullptr, nullptr, nullptr);
    const bool defined = iconv(convert, &inPos, &inLeft, &outPos, &outLeft) != static_cast<std::size_t>(-1);
    table[byte] = defined ? static_cast<char16_t>(out[0] | out[1] << 8) : static_cast<char16_t>(byte);
  }
  iconv_close(convert);
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::array<char16_t, 256> kWindows1252 = Windows1252();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool valid = WellFormedUtf8(bytes);
  Require(ostrel::IsValidUtf8(bytes) == valid, "UTF-8 check disagrees with the well-formed table");
  const QString text = ostrel::DecodeText(bytes);
  if (valid) {
    // Qt's own UTF-8, which differs only in dropping a leading byte-order mark.
    if (!bytes.starts_with("\xEF\xBB\xBF")) {
      Require(text == QString::fromUtf8(bytes.data(), static_cast<qsizetype>(size)), "not decoded as Qt's UTF-8");
    }
    Require(text.toUtf8() == QByteArray(bytes.data(), static_cast<qsizetype>(size)), "UTF-8 does not round-trip");
    return 0;
  }
  const std::u16string users = ostrel::DecodeToUtf16(bytes);
  Require(text == QString::fromUtf16(users.data(), static_cast<qsizetype>(users.size())), "not the user's code page");
  const std::u16string western = ostrel::DecodeToUtf16(bytes, 1252);
  Require(western.size() == size, "Windows-1252 gives one character per byte");
  for (std::size_t i = 0; i < size; ++i) {
    Require(western[i] == kWindows1252[data[i]], "a byte maps to another character");
  }
  for (const unsigned codePage : {932u, 936u, 949u, 950u, 1251u, 1255u, 1258u}) {
    // A character takes at most two bytes in these code pages, and a byte the page lacks one character.
    const std::size_t characters = ostrel::DecodeToUtf16(bytes, codePage).size();
    Require(characters >= (size + 1) / 2 && characters <= size, "a code page loses or makes up characters");
  }
  return 0;
}
