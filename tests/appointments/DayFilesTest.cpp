/*
 * Pins down how an appointment date becomes a file path and how the bytes of a day file become
 * text. The name tests check the pure functions; the prefix test goes through the stored settings;
 * the load tests write raw bytes to a temporary file and read them back through both loaders.
 * LoadDayFileLines gives the lines without their breaks, LoadDayFileText the same content with
 * CRLF between them, so most load tests hold the two against one file. Limits, byte order marks
 * and missing files are covered after the plain splitting.
 */
#include <gtest/gtest.h>

#include "appointments/DayFiles.h"
#include "appointments/SettingsStore.h"
#include "platform/FileSystem.h"
#include "tests/support/ErrorText.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

struct NameCase {
  int day, month, year;
  const char* name;
  const char* label;
};

// googletest finds this overload by argument lookup and uses it in failure messages instead of
// dumping the struct's raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
  *out << "day " << c.day << ", month " << c.month << ", year " << c.year;
}

// googletest takes just letters, digits and underscores in a parameter name, and names must differ
// within a suite. A minus sign is therefore spelled out: day -1, month 3, year 2026 gives
// "dayMinus1_month3_year2026".
std::string NameCaseName(const testing::TestParamInfo<NameCase>& info) {
  const auto number = [](int n) { return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n); };
  return "day" + number(info.param.day) + "_month" + number(info.param.month) + "_year" + number(info.param.year);
}

class DayFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(DayFileNameTest, NameAndLabel) {
  const NameCase& c = GetParam();
  EXPECT_EQ(DayFileName(c.day, c.month, c.year), c.name);
  EXPECT_EQ(DateLabel(c.day, c.month, c.year), c.label);
}

// Day and month below 10 get a "0" in front, the year is written as it is, and the label pads
// nothing. The numbers are not checked against a calendar: 0, 0, 0 gives "00" + "00" + "0", and
// day -1, being below 10, gives "0-1".
INSTANTIATE_TEST_SUITE_P(
    Dates, DayFileNameTest,
    testing::Values(NameCase{1, 1, 2026, "01012026.osl", "1-1-2026"}, NameCase{9, 9, 2026, "09092026.osl", "9-9-2026"},
                    NameCase{10, 10, 2026, "10102026.osl", "10-10-2026"},
                    NameCase{5, 3, 2026, "05032026.osl", "5-3-2026"}, NameCase{31, 12, 999, "3112999.osl", "31-12-999"},
                    NameCase{12, 11, 12345, "121112345.osl", "12-11-12345"}, NameCase{0, 0, 0, "00000.osl", "0-0-0"},
                    NameCase{-1, 3, 2026, "0-1032026.osl", "-1-3-2026"}),
    NameCaseName);

// The path is plain joining: no separator is added, removed or normalised, so the prefix must
// already end in one. The doubled backslash of the third case comes through doubled.
TEST(DayFilePathTest, PrefixGoesInFrontUnchanged) {
  EXPECT_EQ(DayFilePath("", 5, 3, 2026), "05032026.osl");
  EXPECT_EQ(DayFilePath("/d/", 5, 3, 2026), "/d/05032026.osl");
  EXPECT_EQ(DayFilePath("C:\\\\", 12, 11, 2026), "C:\\\\12112026.osl");
}

class DataFolderPrefixTest : public testing::Test {
 protected:
  test::ConfigHomeScope configHome_;
};

// Three states are told apart: no settings key gives an empty prefix, a key with a missing or
// empty folder gives a lone delimiter, and a folder gives its text plus a delimiter. The writes
// between the calls show that the prefix is not cached.
TEST_F(DataFolderPrefixTest, FollowsTheSettingAsItStandsAtEachCall) {
  EXPECT_EQ(DataFolderPrefix(), "");
  WriteWindowState(0);  // the key exists, without "Datapath"
  EXPECT_EQ(DataFolderPrefix(), std::string(1, PathDelim));
  WriteDataFolder("");
  EXPECT_EQ(DataFolderPrefix(), std::string(1, PathDelim));
  WriteDataFolder("diary");
  EXPECT_EQ(DataFolderPrefix(), "diary"s + PathDelim);
  // A folder that already ends in a delimiter still gets another, so the stored text is not
  // inspected.
  const std::string trailing = "diary"s + PathDelim;
  WriteDataFolder(trailing);
  EXPECT_EQ(DataFolderPrefix(), trailing + PathDelim);
}

// One input and what both loaders must make of it. The bytes are a std::string so that cases with
// NUL inside, written with the s suffix, keep their full length.
struct SplitCase {
  const char* label;
  std::string bytes;
  Lines lines;
  std::string text;
};

void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.label; }

class DayFileLoadTest : public testing::TestWithParam<SplitCase> {
 protected:
  test::TempFolder temp_;
};

TEST_P(DayFileLoadTest, SplitsIntoLinesAndPaneText) {
  const SplitCase& c = GetParam();
  const std::string path = temp_ / "05032026.osl";
  test::WriteBytes(path, c.bytes);
  EXPECT_EQ(LoadDayFileLines(path), c.lines);
  EXPECT_EQ(LoadDayFileText(path), c.text);
}

// CRLF, a lone LF and a lone CR are one break each, taken from left to right: "a\r\r\nb" is CR,
// then CRLF, hence "a", "", "b". A break at the very end starts no further line, and the first NUL
// ends the text. In UTF-16 a NUL is a whole zero unit, the pair D83D DCC5 becomes one four-byte
// character, and a lone surrogate or a left-over odd byte becomes U+FFFD. Bytes without a mark
// pass through unchanged, valid UTF-8 or not.
INSTANTIATE_TEST_SUITE_P(
    Breaks, DayFileLoadTest,
    testing::Values(
        SplitCase{"empty", "", {}, ""}, SplitCase{"oneLine", "lunch", {"lunch"}, "lunch"},
        SplitCase{"crlf", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"}, SplitCase{"lf", "a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
        SplitCase{"cr", "a\rb\r", {"a", "b"}, "a\r\nb\r\n"}, SplitCase{"lfcr", "a\n\rb", {"a", "", "b"}, "a\r\n\r\nb"},
        SplitCase{"crcr", "a\r\rb", {"a", "", "b"}, "a\r\n\r\nb"},
        SplitCase{"crcrlf", "a\r\r\nb", {"a", "", "b"}, "a\r\n\r\nb"},
        SplitCase{"mixed", "a\nb\r\nc\rd", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd"},
        SplitCase{"onlyBreak", "\n", {""}, "\r\n"}, SplitCase{"blankLines", "\r\n\r\n", {"", ""}, "\r\n\r\n"},
        SplitCase{"nulInLine", "lunch\0gym\nswim"s, {"lunch"}, "lunch"},
        SplitCase{"nulAfterBreak", "a\n\0b"s, {"a"}, "a\r\n"}, SplitCase{"nulFirst", "\0a\nb"s, {}, ""},
        SplitCase{"binary", "\xFF\x01\x7F\t\x80\n\x1A"s, {"\xFF\x01\x7F\t\x80", "\x1A"}, "\xFF\x01\x7F\t\x80\r\n\x1A"},
        // Notepad's "Unicode" and "UTF-8": the mark is no text, a UTF-16 file breaks on its own characters
        SplitCase{"utf8Mark", "\xEF\xBB\xBFlunch\r\ngym", {"lunch", "gym"}, "lunch\r\ngym"},
        SplitCase{"utf8MarkOnly", "\xEF\xBB\xBF", {}, ""},
        SplitCase{"utf8MarkTwice", "\xEF\xBB\xBF\xEF\xBB\xBF", {"\xEF\xBB\xBF"}, "\xEF\xBB\xBF"},
        SplitCase{"utf16LittleBreaks",
                  "\xFF\xFE"
                  "a\0\r\0\n\0b\0\r\0c\0\n\0\n\0\r\0d\0"s,
                  {"a", "b", "c", "", "", "d"},
                  "a\r\nb\r\nc\r\n\r\n\r\nd"},
        SplitCase{"utf16BigBreaks", "\xFE\xFF\0a\0\r\0\n\0b\0\r"s, {"a", "b"}, "a\r\nb\r\n"},
        // 会議 上: a unit whose low byte is LF (U+4E0A) breaks no line
        SplitCase{"utf16LittleText",
                  "\xFF\xFE\x1A\x4F\x70\x8B \0\x0A\x4E"s,
                  {"\xE4\xBC\x9A\xE8\xAD\xB0 \xE4\xB8\x8A"},
                  "\xE4\xBC\x9A\xE8\xAD\xB0 \xE4\xB8\x8A"},
        SplitCase{"utf16NulUnitEnds",
                  "\xFF\xFE"
                  "a\0\0\x4E\0\0b\0"s,
                  {"a\xE4\xB8\x80"},
                  "a\xE4\xB8\x80"},
        SplitCase{"utf16Surrogates",
                  "\xFF\xFE\x3D\xD8\xC5\xDC\x3D\xD8!\0"s,
                  {"\xF0\x9F\x93\x85\xEF\xBF\xBD!"},
                  "\xF0\x9F\x93\x85\xEF\xBF\xBD!"},
        SplitCase{"utf16OddByteAtTheEnd",
                  "\xFF\xFE"
                  "a\0b"s,
                  {"a\xEF\xBF\xBD"},
                  "a\xEF\xBF\xBD"},
        SplitCase{"utf16MarkOnly", "\xFF\xFE", {}, ""},
        SplitCase{"markLaterIsText", "a\xFF\xFE", {"a\xFF\xFE"}, "a\xFF\xFE"},
        SplitCase{"halfAMark", "\xFF", {"\xFF"}, "\xFF"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DayFileLargeTest, TensOfMegabytesComeThroughWhole) {
  const test::TempFolder temp;
  const std::string path = temp / "05032026.osl";
  constexpr int kLines = 1'500'000;
  std::string lf;
  std::string crlf;
  for (int i = 0; i < kLines; ++i) {
    // \xE9 on its own is not valid UTF-8, so this also shows that a large file is passed on byte
    // for byte.
    const std::string line = "appointment number " + std::to_string(i) + " \xE9t\xE9";
    lf += line + '\n';
    crlf += line + "\r\n";
  }
  // Guards the size the test is meant for: 24 fixed bytes a line and the digits come to about 45
  // million.
  ASSERT_GT(lf.size(), 40'000'000u);
  test::WriteBytes(path, lf);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print tens of megabytes on a mismatch.
  EXPECT_TRUE(LoadDayFileText(path) == crlf);
  const Lines lines = LoadDayFileLines(path);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
  EXPECT_EQ(lines.back(), "appointment number " + std::to_string(kLines - 1) + " \xE9t\xE9");
  // Text that has CRLF throughout must come back identical, with no break doubled.
  test::WriteBytes(path, crlf);
  EXPECT_TRUE(LoadDayFileText(path) == crlf);
}

// A view that shows only so much reads only so much: lines of the first bytes, a cut character left out.
TEST(DayFileLoadTest, LimitedLoadReadsNoFurtherThanTheLimit) {
  const test::TempFolder temp;
  const std::string path = temp / "05032026.osl";
  test::WriteBytes(path, "lunch\r\ngym \xE2\x82\xAC\r\nswim");
  EXPECT_EQ(LoadDayFileLines(path, 3), (Lines{"lun"}));
  // Seven bytes end just after the CRLF, which closes "lunch" without opening an empty second
  // line.
  EXPECT_EQ(LoadDayFileLines(path, 7), (Lines{"lunch"}));
  // The euro sign takes bytes 12 to 14. A limit of 13 would cut it after two of its three bytes,
  // so it is dropped whole; 14 keeps it.
  EXPECT_EQ(LoadDayFileLines(path, 13), (Lines{"lunch", "gym "}));
  EXPECT_EQ(LoadDayFileLines(path, 14), (Lines{"lunch", "gym \xE2\x82\xAC"}));
  EXPECT_EQ(LoadDayFileLines(path, 100), (Lines{"lunch", "gym \xE2\x82\xAC", "swim"}));
  EXPECT_EQ(LoadDayFileText(path, 7), "lunch\r\n");
  EXPECT_EQ(LoadDayFileText(path, 9), "lunch\r\ngy");
}

// The limit counts the text as it is handed on, UTF-8, whatever form the file has: a view reads as much of a
// UTF-16 file as of the same text saved as UTF-8, and past the mark.
TEST(DayFileLoadTest, LimitedLoadCountsTheTextNotTheMark) {
  const test::TempFolder temp;
  const std::string path = temp / "05032026.osl";
  // The same text as UTF-16 little-endian, UTF-16 big-endian and marked UTF-8. Text up to the euro
  // sign is 14 bytes as UTF-8 but 26 in the UTF-16 files, mark included, so a limit on raw file
  // bytes would fail here.
  for (const std::string& marked : {"\xFF\xFEl\0u\0n\0c\0h\0\r\0\n\0g\0y\0m\0 \0\xAC\x20\r\0\n\0s\0w\0i\0m\0"s,
                                    "\xFE\xFF\0l\0u\0n\0c\0h\0\r\0\n\0g\0y\0m\0 \x20\xAC\0\r\0\n\0s\0w\0i\0m"s,
                                    "\xEF\xBB\xBFlunch\r\ngym \xE2\x82\xAC\r\nswim"s}) {
    // Tells which file failed by its first byte: 255, 254 or 239. The unsigned cast keeps these
    // positive where char is signed.
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(marked[0])));
    test::WriteBytes(path, marked);
    EXPECT_EQ(LoadDayFileLines(path, 3), (Lines{"lun"}));
    EXPECT_EQ(LoadDayFileLines(path, 13), (Lines{"lunch", "gym "}));
    EXPECT_EQ(LoadDayFileLines(path, 14), (Lines{"lunch", "gym \xE2\x82\xAC"}));
    EXPECT_EQ(LoadDayFileLines(path, 100), (Lines{"lunch", "gym \xE2\x82\xAC", "swim"}));
    EXPECT_EQ(LoadDayFileText(path, 9), "lunch\r\ngy");
    // The text has 20 bytes, the marked UTF-8 file 23. Were the mark counted, a limit of 22 would
    // lose the final "m".
    EXPECT_EQ(LoadDayFileText(path, 22), "lunch\r\ngym \xE2\x82\xAC\r\nswim");
  }
}

TEST(DayFileExistsTest, FilesCountFoldersAndMissingNamesDoNot) {
  const test::TempFolder temp;
  // An empty file still counts as a day file; existence does not depend on content.
  test::WriteBytes(temp / "05032026.osl", "");
  ASSERT_TRUE(CreateFolder(temp / "06032026.osl"));
  EXPECT_TRUE(DayFileExists(temp / "05032026.osl"));
  EXPECT_FALSE(DayFileExists(temp / "06032026.osl"));
  EXPECT_FALSE(DayFileExists(temp / "07032026.osl"));
}

// Both loaders must fail with the same message, carrying the full path as it was passed in.
TEST(DayFileLoadErrorTest, MissingFileNamesThePath) {
  const test::TempFolder temp;
  const std::string path = temp / "05032026.osl";
  EXPECT_EQ(test::ErrorText([&] { LoadDayFileLines(path); }), "Cannot open file " + path);
  EXPECT_EQ(test::ErrorText([&] { LoadDayFileText(path); }), "Cannot open file " + path);
}

}  // namespace
}  // namespace ostrel
