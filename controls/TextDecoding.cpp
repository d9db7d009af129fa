/*
 * Turns bytes of unknown encoding into UTF-16. A strict check of the whole text picks the path:
 * valid UTF-8 goes to a decoder that repeats none of the checks, and everything else goes to a
 * code page.
 */
#include "controls/TextDecoding.h"

#include <array>
#include <cstdint>

#include "platform/CodePages.h"
#include "platform/Utf8.h"

namespace ostrel {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Holds only for a lead byte that IsValidUtf8 has accepted; a continuation byte would count as 2.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  return lead >= 0xE0 ? 3 : 2;
}

// Well-formed UTF-8 to UTF-16.
std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const int length = SequenceLength(*p);
    // The mask keeps the lead's payload bits: for C3 A9, 0x7F >> 2 is 0x1F, which leaves 3, and
    // the next byte makes it 0xE9.
    std::uint32_t code = length == 1 ? *p : *p & (0x7F >> length);
    for (int i = 1; i < length; ++i) code = (code << 6) | (p[i] & 0x3F);
    p += length;
    AppendUtf16(text, code);
  }
  return text;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char lead = *p;
    if (lead < 0x80) {
      ++p;
      continue;
    }
    int length = 0;
    std::uint32_t code = 0;
    std::uint32_t minimum = 0;
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    if (end - p < length) return false;
    for (int i = 1; i < length; ++i) {
      if (!IsContinuation(p[i])) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    // E0 80 80 passes the byte checks but yields 0, below the three-byte minimum 0x800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    p += length;
  }
  return true;
}

std::u16string DecodeToUtf16(std::string_view bytes) {
  return IsValidUtf8(bytes) ? DecodeUtf8(bytes) : DecodeAnsi(bytes);
}

std::u16string DecodeToUtf16(std::string_view bytes, unsigned codePage) {
  return IsValidUtf8(bytes) ? DecodeUtf8(bytes) : DecodeCodePage(bytes, codePage);
}

}  // namespace ostrel
