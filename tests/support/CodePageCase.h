#pragma once

#include <ostream>
#include <string>

namespace ostrel::test {

// A row of a decoding table: bytes of a code page and the text they read as.
struct CodePageCase {
  const char* name;
  unsigned codePage;
  std::string bytes;
  std::u16string text;
};

inline void PrintTo(const CodePageCase& decoding, std::ostream* out) { *out << decoding.name; }

}  // namespace ostrel::test
