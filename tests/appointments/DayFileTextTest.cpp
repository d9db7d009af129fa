// Lines and pane text with a break at every position of a text, and characters cut at a read's limit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appointments/DayFileText.h"
#include "platform/LineBreaks.h"

namespace ostrel {
namespace {

using Lines = std::vector<std::string>;
constexpr std::size_t kLength = 100;

std::string Xs(std::size_t count) { return std::string(count, 'x'); }

// The lines around the breaks: a break at the very end starts no line.
Lines Around(Lines pieces) {
  // Expects at least one piece. Only the last is dropped, so an empty line between two breaks
  // stays.
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

TEST(DayFileTextTest, BreakAtEveryPosition) {
  // Stops at 98, the last position where a two-character break fits into 100.
  for (std::size_t at = 0; at + 1 < kLength; ++at) {
    SCOPED_TRACE(at);
    std::string pair = Xs(kLength);
    // Replaces two characters, so the length stays 100 and the rest is 100 - at - 2, which is
    // empty at 98.
    pair.replace(at, 2, "\r\n");
    EXPECT_EQ(DayFileLines(pair), Around({Xs(at), Xs(kLength - at - 2)}));
    EXPECT_EQ(WithCrLfBreaks(pair), pair);

    for (const char lone : {'\r', '\n'}) {
      std::string text = Xs(kLength);
      text[at] = lone;
      // Needs no Around: a lone break takes one character, so at least one x follows it even at
      // 98.
      EXPECT_EQ(DayFileLines(text), (Lines{Xs(at), Xs(kLength - at - 1)}));
      EXPECT_EQ(WithCrLfBreaks(text), Xs(at) + "\r\n" + Xs(kLength - at - 1));
      text = pair + lone + "y";  // a good pair first, then a lone break further on
      EXPECT_EQ(DayFileLines(text), (Lines{Xs(at), Xs(kLength - at - 2), "y"}));
      EXPECT_EQ(WithCrLfBreaks(text), pair + "\r\ny");
    }
    std::string reversed = Xs(kLength);
    reversed.replace(at, 2, "\n\r");
    // In this order the two characters are two breaks with an empty line between them. At 98 only
    // the empty piece after the second break is dropped.
    EXPECT_EQ(DayFileLines(reversed), Around({Xs(at), "", Xs(kLength - at - 2)}));
    EXPECT_EQ(WithCrLfBreaks(reversed), Xs(at) + "\r\n\r\n" + Xs(kLength - at - 2));
  }
  // The loop never puts a lone break last, so that case is checked here.
  EXPECT_EQ(DayFileLines(Xs(kLength) + "\r"), Lines{Xs(kLength)});
  EXPECT_EQ(WithCrLfBreaks(Xs(kLength) + "\r"), Xs(kLength) + "\r\n");
}

struct CutCase {
  const char* label;
  std::string text;
  // How many leading bytes of text must survive.
  std::size_t kept;
};

// Makes GoogleTest name a failing case by its label instead of dumping the struct.
void PrintTo(const CutCase& c, std::ostream* out) { *out << c.label; }

class CutCharacterTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutCharacterTest, LeavesOutOnlyACharacterCutAtTheEnd) {
  EXPECT_EQ(WithoutCutCharacter(GetParam().text), GetParam().text.substr(0, GetParam().kept));
}

// A lead byte announces the length: E2 opens three bytes, so "a\xE2\x82" is cut back to 1, while
// the complete "a\xE2\x82\xAC" keeps 4. Continuation bytes with no lead are not a cut character
// and stay. The labels become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ends, CutCharacterTest,
    testing::Values(CutCase{"empty", "", 0}, CutCase{"ascii", "ab", 2}, CutCase{"wholeTwoBytes", "a\xC3\xA9", 3},
                    CutCase{"cutTwoBytes", "a\xC3", 1}, CutCase{"wholeThreeBytes", "a\xE2\x82\xAC", 4},
                    CutCase{"cutThreeBytesAfterOne", "a\xE2", 1}, CutCase{"cutThreeBytesAfterTwo", "a\xE2\x82", 1},
                    CutCase{"wholeFourBytes", "a\xF0\x9F\x93\x85", 5},
                    CutCase{"cutFourBytesAfterThree", "a\xF0\x9F\x93", 1},
                    CutCase{"strayContinuations", "a\x80\x80\x80\x80", 5}, CutCase{"onlyALead", "\xE2", 0}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace ostrel
