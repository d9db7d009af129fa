// Breaks at every position across the 8- and 32-byte blocks the scanners read at a time.

#include <gtest/gtest.h>

#include <string>

#include "appointments/LineBreaks.h"

namespace ostrel {
namespace {

constexpr std::size_t kLength = 100;

std::size_t FindFrom(const std::string& text, std::size_t from) {
  return static_cast<std::size_t>(FindLineBreak(text.data() + from, text.data() + text.size()) - text.data());
}

TEST(LineBreaksTest, EveryPositionAcrossBlockEdges) {
  for (std::size_t at = 0; at + 1 < kLength; ++at) {
    std::string pair(kLength, 'x');
    pair.replace(at, 2, "\r\n");
    EXPECT_EQ(FirstLoneBreak(pair), std::string::npos) << at;
    EXPECT_EQ(FindFrom(pair, 0), at);
    EXPECT_EQ(FindFrom(pair, at + 2), kLength);

    for (const char lone : {'\r', '\n'}) {
      std::string text = pair;  // a good pair first, then a lone break further on
      text.resize(kLength + at + 1, 'y');
      text[kLength + at] = lone;
      EXPECT_EQ(FirstLoneBreak(text), kLength + at) << at;
      text = std::string(kLength, 'x');
      text[at] = lone;
      EXPECT_EQ(FirstLoneBreak(text), at) << at;
    }
    std::string reversed(kLength, 'x');
    reversed.replace(at, 2, "\n\r");
    EXPECT_EQ(FirstLoneBreak(reversed), at);
  }
  EXPECT_EQ(FirstLoneBreak(std::string(kLength, 'x') + "\r"), kLength);
}

}  // namespace
}  // namespace ostrel
