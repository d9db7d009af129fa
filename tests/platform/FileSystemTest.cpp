/*
 * Checks the file and folder calls against real files in a temporary folder that each test gets
 * from the fixture. The tests write exact bytes, set a write time or hold a file open, then look
 * at what the call returns. Reading is tested for its three ends, which are the end of the file,
 * the first NUL and the caller's limit, and for its error text. File ages are compared with the
 * packed DOS date and time, and folder calls with what was created before.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/FileSystem.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using test::Join;
using namespace std::string_literals;

class FileSystemTest : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return Join(temp_.path().string(), name); }
  test::TempFolder temp_;
};

// A folder, a missing file and an empty path all give no value, so a caller cannot tell them apart
// by the age.
TEST_F(FileSystemTest, FileAgeFindsFilesOnly) {
  test::WriteBytes(Path("05032026.osl"), "x");
  ASSERT_TRUE(CreateFolder(Path("06032026.osl")));
  EXPECT_TRUE(FileAge(Path("05032026.osl")).has_value());
  EXPECT_FALSE(FileAge(Path("06032026.osl")).has_value());
  EXPECT_FALSE(FileAge(Path("07032026.osl")).has_value());
  EXPECT_FALSE(FileAge("").has_value());
}

// A pattern has to cover the whole name: "0?032026.os" does not find "05032026.osl".
TEST_F(FileSystemTest, WildcardsInTheNameMatchFolderEntries) {
  test::WriteBytes(Path("05032026.osl"), "x");
  EXPECT_TRUE(FileAge(Path("0?032026.osl")).has_value());
  EXPECT_TRUE(FileAge(Path("05*.osl")).has_value());
  EXPECT_FALSE(FileAge(Path("06*")).has_value());
  EXPECT_FALSE(FileAge(Path("0?032026.os")).has_value());
}

TEST_F(FileSystemTest, WildcardMatchingAFolderFirstCountsAsAbsent) {
  ASSERT_TRUE(CreateFolder(Path("sub")));
  EXPECT_FALSE(FileAge(Path("s?b")).has_value());
}

// The largest value of size_t, which no file size reaches, so the limit never takes effect.
constexpr std::size_t kNoLimit = std::string::npos;

TEST_F(FileSystemTest, ReadGivesEveryByteAsItIs) {
  std::string bytes;
  // Starts at 1 because reading ends at a NUL byte. Doubling the string puts each byte value in it
  // twice.
  for (int i = 1; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += bytes;
  std::string large(300000, 'x');  // more than one chunk of the read loop
  // Gives values from 1 to 255 and so no NUL: i = 0 gives 1, i = 1 gives 32, i = 9 gives 25. The
  // pattern repeats only after 255 bytes, so a chunk lost or read twice shows up unless its size
  // is a multiple of 255.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 255 + 1);
  test::WriteBytes(Path("all"), bytes);
  test::WriteBytes(Path("large"), large);
  test::WriteBytes(Path("empty"), "");
  EXPECT_EQ(ReadTextNoSharing(Path("all"), kNoLimit), bytes);
  // Compared inside EXPECT_TRUE so that a failure does not print both texts of 300000 bytes.
  EXPECT_TRUE(ReadTextNoSharing(Path("large"), kNoLimit) == large);
  EXPECT_EQ(ReadTextNoSharing(Path("empty"), kNoLimit), "");
}

// A day file of a gigabyte of zeros, or of megabytes more than can be shown, is read no further than that.
TEST_F(FileSystemTest, ReadStopsAtTheFirstNulAndAtTheLimit) {
  std::string large(300000, 'x');
  test::WriteBytes(Path("large"), large);
  // The s suffix keeps the bytes after the NUL. As a plain literal the text would end there and
  // the file would hold nothing to stop before.
  test::WriteBytes(Path("stops"), "lunch\r\n\0gym"s);
  test::WriteBytes(Path("zeros"), std::string(100000, '\0'));
  large[250000] = '\0';
  test::WriteBytes(Path("late-nul"), large);
  struct Case {
    const char* name;
    std::size_t limit;
    std::size_t size;
  };
  // Whichever comes first ends the text: in "late-nul" a limit of 250001 still gives 250000,
  // because the NUL at that index is not part of the text, while a limit of 1000 is reached long
  // before it.
  for (const Case c :
       {Case{"large", 0, 0}, Case{"large", 1, 1}, Case{"large", 200001, 200001}, Case{"large", 300000, 300000},
        Case{"late-nul", kNoLimit, 250000}, Case{"late-nul", 250001, 250000}, Case{"late-nul", 1000, 1000},
        Case{"stops", kNoLimit, 7}, Case{"stops", 3, 3}, Case{"zeros", kNoLimit, 0}}) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.limit));
    const std::string text = ReadTextNoSharing(Path(c.name), c.limit);
    EXPECT_EQ(text.size(), c.size);
    EXPECT_EQ(text.find('\0'), std::string::npos);
  }
  EXPECT_EQ(ReadTextNoSharing(Path("stops"), kNoLimit), "lunch\r\n");
}

// A UTF-16 file is read on past its NUL bytes, to its first NUL character, and no further than its text in UTF-8
// fills the limit: as far as the same text saved without a mark.
TEST_F(FileSystemTest, ReadOfAUtf16FileStopsAtItsNulCharacterAndAtTheLimitOfItsText) {
  // Writes the little-endian mark and then each character as its byte followed by a zero, "x" as
  // 78 00, which is right for ASCII text only.
  const auto utf16 = [](std::string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char c : text) bytes += std::string{c, '\0'};
    return bytes;
  };
  std::string large(300000, 'x');
  test::WriteBytes(Path("large"), utf16(large));
  large[250000] = '\0';
  test::WriteBytes(Path("late-nul"), utf16(large));
  // The big-endian mark. The first pair of zeros is already a NUL character, so the text is empty.
  test::WriteBytes(Path("zeros"), "\xFE\xFF" + std::string(100000, '\0'));
  struct Case {
    const char* name;
    std::size_t limit;
    std::size_t size;
  };
  // The limit counts bytes of the resulting UTF-8 and not of the file: 200001 letters need 400002
  // bytes after the mark.
  for (const Case c :
       {Case{"large", 0, 0}, Case{"large", 1, 1}, Case{"large", 200001, 200001}, Case{"large", kNoLimit, 300000},
        Case{"late-nul", kNoLimit, 250000}, Case{"late-nul", 1000, 1000}, Case{"zeros", kNoLimit, 0}}) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.limit));
    const std::string text = ReadTextNoSharing(Path(c.name), c.limit);
    EXPECT_EQ(text.size(), c.size);
    // Also proves that neither the mark nor a zero byte has got into the text.
    EXPECT_EQ(text.find_first_not_of('x'), std::string::npos);
  }
}

// A missing file and a folder give the same message, and the path in it is the caller's own.
TEST_F(FileSystemTest, ReadFailureNamesThePathAsPassed) {
  ASSERT_TRUE(CreateFolder(Path("folder.osl")));
  for (const std::string& path : {Path("missing.osl"), Path("folder.osl"), temp_.path().string()}) {
    EXPECT_EQ(test::ErrorText([&] { ReadTextNoSharing(path, kNoLimit); }), "Cannot open file " + path);
  }
}

TEST_F(FileSystemTest, FileHeldOpenByAnotherProgramCannotBeRead) {
  test::WriteBytes(Path("05032026.osl"), "lunch\r\n");
  // The detour through "." names the same file in another spelling, so the check fails if the
  // message holds a tidied path.
  const std::string asPassed = Join(Join(Path(""), "."), "05032026.osl");  // "<temp>//./05032026.osl"
  for (const bool writable : {false, true}) {
    SCOPED_TRACE(writable ? "held read-write" : "held read-only");
    // Lives for one round, so the file is released before the next holder opens it and before the
    // reads after the loop.
    const test::FileHolder holder(Path("05032026.osl"), writable);
    EXPECT_EQ(test::ErrorText([&] { ReadTextNoSharing(asPassed, kNoLimit); }), "Cannot open file " + asPassed);
  }
  // Each read lets go of the file: a descriptor or handle left open would make the next no-sharing
  // read fail. (Holding it read-write in another program would prove nothing on Linux, where any open works.)
  EXPECT_EQ(ReadTextNoSharing(asPassed, kNoLimit), "lunch\r\n");
  EXPECT_EQ(ReadTextNoSharing(asPassed, kNoLimit), "lunch\r\n");
}

TEST_F(FileSystemTest, FileAgeIsTheLocalDosDateTime) {
  test::WriteBytes(Path("05032026.osl"), "x");
  test::SetLocalWriteTime(Path("05032026.osl"), 2026, 3, 5, 13, 45, 59);
  // The year since 1980 sits in the top seven bits, then month, day, hour, minute and seconds
  // halved. The odd 59 shows that halving rounds down, to 29.
  const std::uint32_t expected = (2026 - 1980) << 25 | 3 << 21 | 5 << 16 | 13 << 11 | 45 << 5 | 59 / 2;
  EXPECT_EQ(FileAge(Path("05032026.osl")), expected);
}

struct TimeCase {
  int year, month, day, hour, minute, second;
  bool present;
};

// "1979-12-31 23:59:59", or as a test name may hold it, "19791231_235959".
std::string TimeText(const TimeCase& c, bool asName = false) {
  char text[32];
  std::snprintf(text, sizeof text, asName ? "%04d%02d%02d_%02d%02d%02d" : "%04d-%02d-%02d %02d:%02d:%02d", c.year,
                c.month, c.day, c.hour, c.minute, c.second);
  return text;
}

void PrintTo(const TimeCase& c, std::ostream* out) { *out << TimeText(c); }

class DosRangeTest : public FileSystemTest, public testing::WithParamInterface<TimeCase> {};

// Seven bits hold 0 to 127, so the years run from 1980 to 2107. For 2108 the value would be 128,
// which does not fit, and the file counts as absent instead of getting a wrong year.
TEST_P(DosRangeTest, OnlyTimesTheDosFormatHoldsCount) {
  const TimeCase& c = GetParam();
  test::WriteBytes(Path("05032026.osl"), "x");
  test::SetLocalWriteTime(Path("05032026.osl"), c.year, c.month, c.day, c.hour, c.minute, c.second);
  const std::optional<std::uint32_t> age = FileAge(Path("05032026.osl"));
  ASSERT_EQ(age.has_value(), c.present);
  if (age) {
    EXPECT_EQ(*age >> 25, static_cast<std::uint32_t>(c.year - 1980));
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, DosRangeTest,
                         testing::Values(TimeCase{1979, 12, 31, 23, 59, 59, false}, TimeCase{1980, 1, 1, 0, 0, 0, true},
                                         TimeCase{1970, 1, 2, 0, 0, 0, false}, TimeCase{2026, 6, 15, 12, 0, 0, true},
                                         TimeCase{2107, 12, 31, 23, 59, 59, true}, TimeCase{2108, 1, 1, 0, 0, 0, false},
                                         TimeCase{2200, 6, 15, 12, 0, 0, false}),
                         [](const testing::TestParamInfo<TimeCase>& info) {
                           return "at" + TimeText(info.param, true);
                         });

TEST_F(FileSystemTest, RelativePathsAreTakenFromTheCurrentFolder) {
  // Declared inside the test, so the process leaves the folder before the fixture's temp_ is
  // destroyed.
  const test::CurrentFolderScope here(temp_.path());
  test::WriteBytes("here.osl", "here");
  EXPECT_TRUE(FileAge(Path("here.osl")).has_value());
  EXPECT_TRUE(FileAge("here.osl").has_value());
  EXPECT_EQ(ReadTextNoSharing("here.osl", kNoLimit), "here");
}

// The top of the folder tree: a drive's root on Windows, the root on Linux.
#ifdef _WIN32
constexpr char kRoot[] = "C:\\";
#else
constexpr char kRoot[] = "/";
#endif

// Creates one level only, and an existing folder gives false, so a caller who accepts either has
// to ask FolderExists as well. That call takes a path with or without a closing separator.
TEST_F(FileSystemTest, CreateFolderNeedsItsParent) {
  EXPECT_FALSE(CreateFolder(Join(Path("missing"), "child")));
  EXPECT_TRUE(CreateFolder(Path("child")));
  EXPECT_FALSE(CreateFolder(Path("child")));
  EXPECT_TRUE(FolderExists(Path("child")));
  EXPECT_TRUE(FolderExists(Path("child") + PathDelim));
  test::WriteBytes(Path("file.osl"), "x");
  EXPECT_FALSE(FolderExists(Path("file.osl")));
  EXPECT_FALSE(FolderExists(""));
  EXPECT_TRUE(FolderExists(kRoot));
}

}  // namespace
}  // namespace ostrel
