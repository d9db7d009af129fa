// File-system services that rest on Linux itself: FIFOs, wildcard matching.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/FileSystem.h"
#include "platform/posix/WildcardMatch.h"
#include "support/ErrorText.h"
#include "support/TestFiles.h"

namespace ostrel {
namespace {

TEST(FileSystemPosixTest, FifoIsRefusedAtOnce) {
  const test::TempFolder temp;
  const std::string fifo = temp / "06032026.osl";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(test::ErrorText([&] { ReadFileNoSharing(fifo); }), "Cannot open file " + fifo);
}

struct MatchCase {
  const char* pattern;
  const char* name;
  bool matches;
};

class WildcardTest : public testing::TestWithParam<MatchCase> {};

TEST_P(WildcardTest, Matches) {
  EXPECT_EQ(WildcardMatch(GetParam().pattern, GetParam().name), GetParam().matches)
      << GetParam().pattern << " " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Table, WildcardTest,
                         testing::Values(MatchCase{"05032026.osl", "05032026.osl", true},
                                         MatchCase{"0?032026.osl", "05032026.osl", true},
                                         MatchCase{"*.osl", "05032026.osl", true}, MatchCase{"*", "", true},
                                         MatchCase{"?", "", false}, MatchCase{"a*b*c", "aXbYc", true},
                                         MatchCase{"a*b", "aXbYc", false}, MatchCase{"*a", "aaa", true},
                                         MatchCase{"0503*", "0503", true}, MatchCase{"[0]*", "0", false},
                                         MatchCase{"*.OSL", "x.osl", false}));

}  // namespace
}  // namespace ostrel
