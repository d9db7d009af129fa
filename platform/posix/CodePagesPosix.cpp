// Code pages through the C library's own converter (iconv); 1252, the most common, by Windows' own table, and so is
// a code page the converter lacks.

#include "platform/CodePages.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <iconv.h>
#include <string>

#include "platform/Utf8.h"

namespace ostrel {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The bytes 80-9F; the five that 1252 leaves undefined are the C1 code point of their byte, as Windows has them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

std::u16string DecodeWindows1252(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  std::size_t i = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text[i++] = (byte >= 0x80 && byte <= 0x9F) ? kWindows1252High[byte - 0x80] : char16_t{byte};
  }
  return text;
}

class Converter {
 public:
  explicit Converter(unsigned codePage) : convert_(iconv_open("WCHAR_T", ("CP" + std::to_string(codePage)).c_str())) {}
  ~Converter() {
    if (Opened()) iconv_close(convert_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Opened() const { return convert_ != reinterpret_cast<iconv_t>(-1); }

  // Each sequence the code page does not define, and one cut short at the end, is one U+FFFD; the rest goes on.
  std::u16string Decode(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
      const int failure = Convert(&in, &inLeft, text);
      if (failure == 0 || failure == E2BIG) continue;
      Convert(nullptr, nullptr, text);  // a letter held back for a mark (1258) comes before the replacement
      text.push_back(kReplacement);
      const std::size_t skipped = failure == EILSEQ ? 1 : inLeft;
      in += skipped;
      inLeft -= skipped;
    }
    // A code page that combines (1258) holds back a letter until it sees whether a mark follows.
    Convert(nullptr, nullptr, text);
    return text;
  }

 private:
  // One call of the converter, its output appended: 0, or errno where it stopped (E2BIG: its output was full).
  int Convert(char** in, std::size_t* inLeft, std::u16string& text) {
    std::array<wchar_t, 256> chunk;
    char* out = reinterpret_cast<char*>(chunk.data());
    std::size_t outLeft = sizeof chunk;
    const bool stopped = iconv(convert_, in, inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
    const int failure = stopped ? errno : 0;
    for (const wchar_t* code = chunk.data(); code != reinterpret_cast<wchar_t*>(out); ++code) {
      AppendUtf16(text, static_cast<char32_t>(*code));
    }
    return failure;
  }

  iconv_t convert_;
};

}  // namespace

unsigned AnsiCodePage() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale != nullptr && *locale != '\0') return AnsiCodePageOfLocale(locale);
  }
  return kWesternCodePage;
}

std::u16string DecodeCodePage(std::string_view bytes, unsigned codePage) {
  if (codePage != kWesternCodePage) {
    Converter converter(codePage);
    if (converter.Opened()) return converter.Decode(bytes);
  }
  return DecodeWindows1252(bytes);
}

std::u16string DecodeAnsi(std::string_view bytes) { return DecodeCodePage(bytes, AnsiCodePage()); }

}  // namespace ostrel
