// File-system services that rest on Linux itself: leases, file times, FIFOs, wildcard matching.

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/FileSystem.h"
#include "platform/posix/WildcardMatch.h"
#include "support/ChildProcess.h"
#include "support/ErrorText.h"
#include "support/TestFiles.h"

namespace ostrel {
namespace {

void SetLocalWriteTime(const std::string& path, int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class FileSystemPosixTest : public testing::Test {
 protected:
  FileSystemPosixTest() : file_(temp_ / "05032026.osl") { test::WriteBytes(file_, "lunch\r\n"); }
  test::TempFolder temp_;
  std::string file_;
};

TEST_F(FileSystemPosixTest, FileHeldOpenByAnotherProcessCannotBeRead) {
  const std::string asPassed = temp_.path().string() + "//./05032026.osl";
  for (const bool writable : {false, true}) {
    const test::FileHolder holder(file_, writable);
    EXPECT_EQ(test::ErrorText([&] { ReadFileNoSharing(asPassed); }), "Cannot open file " + asPassed);
  }
  EXPECT_EQ(ReadFileNoSharing(asPassed), "lunch\r\n");
}

TEST_F(FileSystemPosixTest, FifoIsRefusedAtOnce) {
  const std::string fifo = temp_ / "06032026.osl";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(test::ErrorText([&] { ReadFileNoSharing(fifo); }), "Cannot open file " + fifo);
}

TEST_F(FileSystemPosixTest, FileAgeIsTheLocalDosDateTime) {
  SetLocalWriteTime(file_, 2026, 3, 5, 13, 45, 59);
  const std::uint32_t expected = (2026 - 1980) << 25 | 3 << 21 | 5 << 16 | 13 << 11 | 45 << 5 | 59 / 2;
  EXPECT_EQ(FileAge(file_), expected);
}

struct TimeCase {
  int year, month, day, hour, minute, second;
  bool present;
};

class DosRangeTest : public FileSystemPosixTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(DosRangeTest, OnlyTimesTheDosFormatHoldsCount) {
  const TimeCase& c = GetParam();
  SetLocalWriteTime(file_, c.year, c.month, c.day, c.hour, c.minute, c.second);
  EXPECT_EQ(FileAge(file_).has_value(), c.present);
}

INSTANTIATE_TEST_SUITE_P(Edges, DosRangeTest,
                         testing::Values(TimeCase{1979, 12, 31, 23, 59, 59, false}, TimeCase{1980, 1, 1, 0, 0, 0, true},
                                         TimeCase{1970, 1, 2, 0, 0, 0, false}, TimeCase{2107, 12, 31, 23, 59, 59, true},
                                         TimeCase{2108, 1, 1, 0, 0, 0, false}));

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
