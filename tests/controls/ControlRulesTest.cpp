// The rules of the controls that need no toolkit: written once, run on every back-end.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Application.h"
#include "controls/CombiningMarks.h"
#include "controls/ErrorText.h"
#include "controls/Memo.h"
#include "controls/MonthGrid.h"
#include "controls/PaneCapacity.h"
#include "controls/TextDecoding.h"
#include "tests/support/PlatformHooks.h"

namespace ostrel {
namespace {

// Checks calendar layout, text decoding and encoding, pane size limits, combining marks, error
// wording and program titles against fixed expected values. Larger groups keep input and expected
// result together in a struct, and a parameterised test body runs once per row of its table;
// smaller groups loop over a local list. Pane limits are covered in two stages: SizeOfPaneText
// must measure a text correctly, then PaneCapacity::Take must accept or refuse it by such
// measures. No test changes state that another reads, so they can run in any order.
struct MonthCase {
  int year;
  int month;
  int daysInMonth;
  int columnOfThe1st;  // Sunday 0
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of MonthCase. Without it a failure would print the raw bytes of the struct instead of 2026-2.
void PrintTo(const MonthCase& month, std::ostream* out) { *out << month.year << "-" << month.month; }

class MonthGridTest : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthGridTest, LaysTheMonthOutInWeekRowsFromSunday) {
  const MonthCase& month = GetParam();
  const MonthGrid grid(month.year, month.month);
  EXPECT_EQ(grid.DaysInMonth(), month.daysInMonth);
  EXPECT_EQ(grid.WeekRowOf(1), 0);
  EXPECT_EQ(grid.ColumnOf(1), month.columnOfThe1st);
  // Cells before the 1st hold 0, which can't be mistaken for a day because days start at 1.
  for (int column = 0; column < month.columnOfThe1st; ++column) EXPECT_EQ(grid.DayAt(0, column), 0);
  for (int day = 1; day <= month.daysInMonth; ++day) {
    EXPECT_EQ(grid.DayAt(grid.WeekRowOf(day), grid.ColumnOf(day)), day);
    // The 1st has no day before it in the grid. From the 2nd on, each day sits one column to the
    // right, and the modulo takes Saturday, column 6, back to Sunday, column 0.
    if (day > 1) {
      EXPECT_EQ((grid.ColumnOf(day - 1) + 1) % MonthGrid::kColumns, grid.ColumnOf(day));
    }
  }
  // Number of the first cell after the month, counting row by row from 0. August 2026 starts in
  // column 6 and has 31 days, so this is 37: the 31st is in cell 36, which is row 5, column 1.
  const int afterLast = month.columnOfThe1st + month.daysInMonth;
  for (int cell = afterLast; cell < MonthGrid::kColumns * MonthGrid::kWeekRows; ++cell) {
    EXPECT_EQ(grid.DayAt(cell / MonthGrid::kColumns, cell % MonthGrid::kColumns), 0);
  }
  EXPECT_EQ(grid.DayAt(-1, 0), 0);
  // A column past the edge has to read as blank and not run on into the next row. In February 2026
  // a plain row * 7 + column index would give the 8th here.
  EXPECT_EQ(grid.DayAt(0, MonthGrid::kColumns), 0);
}

// Step takes a day, then a move in week rows, then a move in columns. A move that would leave the
// month returns the day it started from.
TEST_P(MonthGridTest, MovesStayInsideTheMonthAndOffBlankCells) {
  const MonthCase& month = GetParam();
  const MonthGrid grid(month.year, month.month);
  const int last = month.daysInMonth;
  EXPECT_EQ(grid.Step(1, 0, -1), 1);
  EXPECT_EQ(grid.Step(1, -1, 0), 1);
  EXPECT_EQ(grid.Step(last, 0, 1), last);
  EXPECT_EQ(grid.Step(last, 1, 0), last);
  // The 10th has a day a week before it and a week after it in every month, so these two moves
  // must succeed for every row of the table.
  EXPECT_EQ(grid.Step(10, 1, 0), 17);
  EXPECT_EQ(grid.Step(10, -1, 0), 3);
  EXPECT_EQ(grid.FirstInWeekRow(1), 1);
  EXPECT_EQ(grid.LastInWeekRow(last), last);
  // The first row holds what the blanks leave of seven cells: seven days when the 1st is a Sunday,
  // and only the 1st itself when it is a Saturday (7 - 6 = 1).
  EXPECT_EQ(grid.LastInWeekRow(1), 7 - month.columnOfThe1st);
  for (int day = 1; day <= last; ++day) {
    EXPECT_EQ(grid.ColumnOf(grid.TopInColumn(day)), grid.ColumnOf(day));
    // The days 1 to 7 cover each column exactly once, so being in the right column and no later
    // than the 7th identifies the top day. Likewise, a bottom day is the one with no day a week
    // later.
    EXPECT_LE(grid.TopInColumn(day), 7);
    EXPECT_EQ(grid.ColumnOf(grid.BottomInColumn(day)), grid.ColumnOf(day));
    EXPECT_GT(grid.BottomInColumn(day) + 7, last);
    EXPECT_EQ(grid.WeekRowOf(grid.FirstInWeekRow(day)), grid.WeekRowOf(day));
    EXPECT_EQ(grid.WeekRowOf(grid.LastInWeekRow(day)), grid.WeekRowOf(day));
  }
}

INSTANTIATE_TEST_SUITE_P(Months, MonthGridTest,
                         ::testing::Values(MonthCase{2026, 2, 28, 0},  // the 1st on a Sunday, four full rows
                                           MonthCase{2026, 8, 31, 6},  // the 1st on a Saturday, six rows
                                           MonthCase{2024, 2, 29, 4},  // a leap February
                                           MonthCase{2100, 2, 28, 1},  // a century that is no leap year
                                           MonthCase{2026, 12, 31, 2}),
                         [](const auto& info) {
                           // GoogleTest needs a distinct name for each row and accepts no hyphen
                           // in it, hence 2026_2 here while PrintTo writes 2026-2.
                           return std::to_string(info.param.year) + "_" + std::to_string(info.param.month);
                         });

struct DecodingCase {
  const char* name;
  std::string bytes;
  std::u16string text;
  unsigned codePage = 1252;  // the user's
};

void PrintTo(const DecodingCase& decoding, std::ostream* out) { *out << decoding.name; }

class TextDecodingTest : public ::testing::TestWithParam<DecodingCase> {};

// The choice between UTF-8 and the code page is made for the text as a whole, never byte by byte.
// In c3 a9 e9 the first two bytes are a valid sequence, but the last one is cut short, so all
// three are read as single 1252 characters.
TEST_P(TextDecodingTest, DecodesUtf8WhereValidElseTheUsersCodePage) {
  const DecodingCase& decoding = GetParam();
  EXPECT_EQ(DecodeToUtf16(decoding.bytes, decoding.codePage), decoding.text);
}

// Literals are split after some escapes because a hex escape takes in every hex digit that
// follows: the "da" of "day" would become part of \xbf. The invalid rows are well-formed in bit
// pattern only: f4 90 80 80 would give 0x110000, one past the last code point. Bytes that 1252
// leaves undefined keep their own number as the code point.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextDecodingTest,
    ::testing::Values(DecodingCase{"ascii", "lunch 12:30", u"lunch 12:30"},
                      DecodingCase{"utf8", "caf\xc3\xa9 \xe2\x82\xac", u"caf\u00e9 \u20ac"},
                      DecodingCase{"utf8_four_bytes", "\xf0\x9f\x93\x85", u"\U0001F4C5"},
                      DecodingCase{"latin_byte", "caf\xe9", u"caf\u00e9"},
                      DecodingCase{"windows1252_specials", "\x80\x85\x8a\x93\x94\x99\x9f",
                                   u"\u20ac\u2026\u0160\u201c\u201d\u2122\u0178"},
                      DecodingCase{"windows1252_undefined_bytes", "\x81\x8d\x8f\x90\x9d",
                                   u"\u0081\u008d\u008f\u0090\u009d"},
                      DecodingCase{"byte_order_marks_kept",
                                   "\xef\xbb\xbf\xef\xbb\xbf"
                                   "day",
                                   u"\uFEFF\uFEFFday"},
                      DecodingCase{"overlong_is_not_utf8", "\xc0\xaf", u"\u00c0\u00af"},
                      DecodingCase{"surrogate_is_not_utf8", "\xed\xa0\x80", u"\u00ed\u00a0\u20ac"},
                      DecodingCase{"past_unicode_is_not_utf8", "\xf4\x90\x80\x80", u"\u00f4\u0090\u20ac\u20ac"},
                      DecodingCase{"truncated_sequence", "ab\xe2\x82", u"ab\u00e2\u201a"},
                      DecodingCase{"one_bad_byte_makes_all_1252", "\xc3\xa9\xe9", u"\u00c3\u00a9\u00e9"},
                      DecodingCase{"shift_jis", "\x89\xef\x8b\x63 10\x8e\x9e", u"会議 10時", 932},
                      DecodingCase{"cyrillic", "\xc2\xf1\xf2\xf0\xe5\xf7\xe0", u"Встреча", 1251},
                      DecodingCase{"utf8_whatever_the_code_page", "\xe4\xbc\x9a\xe8\xad\xb0", u"会議", 1251},
                      DecodingCase{"one_bad_byte_makes_all_the_code_page", "\xd0\x92\xc2", u"Р’В", 1251}),
    [](const auto& info) { return std::string(info.param.name); });

struct EncodingCase {
  const char* name;
  std::u16string text;
  std::string bytes;
};

void PrintTo(const EncodingCase& encoding, std::ostream* out) { *out << encoding.name; }

class TextEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

// A high surrogate followed by a low one becomes a single four-byte sequence. Any other surrogate
// becomes U+FFFD, bytes ef bf bd, on its own, so a low one before a high one gives two
// replacements.
TEST_P(TextEncodingTest, EncodesUtf8AndALoneSurrogateAsTheReplacementCharacter) {
  const EncodingCase& encoding = GetParam();
  EXPECT_EQ(EncodeUtf8(encoding.text), encoding.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextEncodingTest,
    ::testing::Values(EncodingCase{"ascii", u"lunch 12:30\r\n", "lunch 12:30\r\n"},
                      EncodingCase{"two_and_three_bytes", u"caf\u00e9 \u20ac", "caf\xc3\xa9 \xe2\x82\xac"},
                      EncodingCase{"surrogate_pair", u"\U0001F4C5", "\xf0\x9f\x93\x85"},
                      EncodingCase{"lone_high",
                                   u"a\xD83D"
                                   u"b",
                                   "a\xef\xbf\xbd"
                                   "b"},
                      EncodingCase{"high_at_the_end", u"a\xD83D", "a\xef\xbf\xbd"},
                      EncodingCase{"low_before_high", u"\xDCC5\xD83D", "\xef\xbf\xbd\xef\xbf\xbd"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PaneSizeCase {
  const char* name;
  std::string bytes;
  PaneTextSize size;
  unsigned codePage = 1252;  // the user's, for text that is not UTF-8
};

void PrintTo(const PaneSizeCase& text, std::ostream* out) { *out << text.name; }

class PaneTextSizeTest : public ::testing::TestWithParam<PaneSizeCase> {};

// A text is measured as it would be with CR LF for each break: "abc\nde" has 3 + 2 + 2 = 7 bytes.
// A break ends a line but does not start one, so "ab\r\n" has one line and "\r\n\n\r" has three.
TEST_P(PaneTextSizeTest, CountsEveryBreakAsCrLfAndStopsAtTheFirstNul) {
  const PaneTextSize size = SizeOfPaneText(GetParam().bytes, GetParam().codePage);
  EXPECT_EQ(size.crLfBytes, GetParam().size.crLfBytes);
  EXPECT_EQ(size.lines, GetParam().size.lines);
  // The sum of the squared byte lengths of the lines, breaks left out: "abc" and "de" give 9 + 4 =
  // 13. One long line therefore weighs far more than the same bytes in short lines.
  EXPECT_EQ(size.wrapWork, GetParam().size.wrapWork);
  EXPECT_EQ(size.marksInARow, GetParam().size.marksInARow);
  EXPECT_EQ(size.bidiControls, GetParam().size.bidiControls);
  // Length in UTF-8 bytes of the longest word that has a mark in it, even where the source is in a
  // code page. The three Thai bytes in code page 874 count as 9 here, but as 3 in crLfBytes.
  EXPECT_EQ(size.longestMarkedWord, GetParam().size.longestMarkedWord);
}

// The 1252 rows end in a byte that makes the text invalid as UTF-8, so bytes that would be marks
// or direction controls become ordinary characters and count as none. In
// "marked_words_end_at_spaces_and_tabs" the leading "ab" has no mark; the mark with "cd" makes 4
// bytes and "e" with its mark 3, so the answer is 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, PaneTextSizeTest,
    ::testing::Values(
        PaneSizeCase{"empty", "", {0, 0, 0}}, PaneSizeCase{"one_line", "abc", {3, 1, 9}},
        PaneSizeCase{"crlf", "abc\r\nde", {7, 2, 13}}, PaneSizeCase{"lf", "abc\nde", {7, 2, 13}},
        PaneSizeCase{"cr", "abc\rde", {7, 2, 13}}, PaneSizeCase{"lf_cr_is_two_breaks", "a\n\rb", {6, 3, 2}},
        PaneSizeCase{"cr_before_crlf_is_two_breaks", "a\r\r\nb", {6, 3, 2}},
        PaneSizeCase{"lone_breaks_at_both_ends", "\nab\r", {6, 2, 4}},
        PaneSizeCase{"crlf_at_the_end_starts_no_line", "ab\r\n", {4, 1, 4}},
        PaneSizeCase{"only_breaks", "\r\n\n\r", {6, 3, 0}},
        PaneSizeCase{"cut_at_nul", std::string("ab\ncd\0ef\ngh\n", 12), {6, 2, 8}},
        PaneSizeCase{"nul_first", std::string("\0ab", 3), {0, 0, 0}},
        // U+0301 twice, then U+0E31 (Thai), U+094D (Devanagari) and U+1D167
        // (musical) after one letter
        PaneSizeCase{
            "marks_in_a_row", "a\xcc\x81\xcc\x81 b\xe0\xb8\xb1\xe0\xa5\x8d\xf0\x9d\x85\xa7", {17, 1, 289, 3, 0, 11}},
        PaneSizeCase{"a_break_ends_the_run", "a\xcc\x81\xcc\x81\n\xcc\x81", {9, 2, 29, 2, 0, 5}},
        PaneSizeCase{
            "marks_after_a_nul_do_not_count", std::string("a\xcc\x81\0\xcc\x81\xcc\x81", 7), {3, 1, 9, 1, 0, 3}},
        PaneSizeCase{"windows_1252_has_no_marks", "a\xcc\x81\xcc\x81\xff", {6, 1, 36, 0}},
        // ALM, LRM, RLM, LRE, RLO, LRI, PDI; then U+2029 and U+2065, which are not
        PaneSizeCase{"bidi_controls",
                     "\xd8\x9c\xe2\x80\x8e\xe2\x80\x8f\xe2\x80\xaa\xe2\x80\xae\xe2\x81\xa6\xe2\x81\xa9"
                     "\xe2\x80\xa9\xe2\x81\xa5",
                     {26, 1, 676, 0, 7}},
        PaneSizeCase{"windows_1252_has_no_bidi_controls", "\xe2\x80\x8f\xff", {4, 1, 16, 0, 0}},
        PaneSizeCase{"marked_words_end_at_spaces_and_tabs",
                     "ab \xcc\x81"
                     "cd\te\xcc\x81",
                     {11, 1, 121, 1, 0, 4}},
        // alef with four points, then RLM and LRM; the word counts as in UTF-8, two bytes a letter
        PaneSizeCase{"hebrew_code_page_has_marks_and_bidi_controls",
                     "\xe0\xc0\xc4\xc8\xc9 \xfd\xfe",
                     {8, 1, 64, 4, 2, 10},
                     1255},
        PaneSizeCase{"arabic_code_page_has_marks", "\xc8\xf0\xf1\xf2", {4, 1, 16, 3, 0, 8}, 1256},
        PaneSizeCase{"thai_code_page_has_marks", "\xa1\xd1\xe8", {3, 1, 9, 2, 0, 9}, 874}),
    [](const auto& info) { return std::string(info.param.name); });

struct TakeCase {
  const char* name;
  std::string bytes;
  PaneCapacity capacity;
  bool taken;
};

void PrintTo(const TakeCase& text, std::ostream* out) { *out << text.name; }

class PaneCapacityTest : public ::testing::TestWithParam<TakeCase> {};

TEST_P(PaneCapacityTest, TakesTheTextBeforeTheFirstNulUpToEveryLimit) {
  const TakeCase& text = GetParam();
  if (text.taken) {
    // With no NUL, find returns npos and substr keeps the whole text, so one expectation covers
    // both kinds of row.
    EXPECT_EQ(text.capacity.Take(text.bytes), std::string_view(text.bytes).substr(0, text.bytes.find('\0')));
    return;
  }
  // Written out instead of EXPECT_THROW so that the message can be compared too. FAIL records the
  // failure and returns without throwing, so the handler below cannot swallow it.
  try {
    text.capacity.Take(text.bytes);
    FAIL() << "taken";
  } catch (const EMemoCapacityError& error) {
    EXPECT_STREQ(error.what(), "Text exceeds memo capacity");
  }
}

// The largest size_t, which no text here can exceed. It switches a limit off so that a row tests
// another one.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

std::string Repeated(const std::string& piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// Five bytes allow a letter, a two-byte accent and two more letters; a third letter makes six and
// is refused. A word without marks may be longer.
constexpr PaneCapacity kMarkedWordsOf5{.crLfBytes = 100, .lines = kAny, .markedWordBytes = 5};

// A letter between a right-to-left isolate (U+2067) and its end (U+2069): two direction controls.
const std::string kIsolatedLetter =
    "\xe2\x81\xa7"
    "a\xe2\x81\xa9";

// A letter and `marks` combining acute accents (U+0301).
std::string LetterWithMarks(std::size_t marks) { return "a" + Repeated("\xcc\x81", marks); }

// Limits are inclusive, so rows come in pairs at and just over one. For wrap work, "abc" and
// "abcd" give 9 + 16 = 25 and pass, while three lines of "abc" give 27 and fail although each is
// short. The limit on marks is per run and not per text: 4000 letters, each with the full number
// of marks, are accepted. An isolated letter holds two direction controls, hence the division by
// 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, PaneCapacityTest,
    ::testing::Values(
        TakeCase{"bytes_at_the_limit", "abcdef\r\n", {8, kAny}, true},
        TakeCase{"bytes_over_the_limit", "abcdefghi", {8, kAny}, false},
        TakeCase{"lf_counted_as_crlf_over", "abcdef\n\n", {8, kAny}, false},
        TakeCase{"cr_counted_as_crlf_at", "abcd\r\r", {8, kAny}, true},
        TakeCase{"cr_counted_as_crlf_over", "abcde\r\r", {8, kAny}, false},
        TakeCase{"bytes_after_a_nul_do_not_count", std::string("abcdefgh\0ijk", 12), {8, kAny}, true},
        TakeCase{"lines_at_the_limit", "a\nb\n", {100, 2}, true},
        TakeCase{"lines_over_the_limit", "a\nb\nc", {100, 2}, false},
        TakeCase{"blank_lines_over_the_limit", "\r\n\r\n\r\n", {100, 2}, false},
        TakeCase{"wrap_work_at_the_limit", "abc\nabcd", {100, kAny, 25}, true},
        TakeCase{"one_line_at_the_wrap_limit", "abcde", {100, kAny, 25}, true},
        TakeCase{"one_line_over_the_wrap_limit", "abcdef", {100, kAny, 25}, false},
        TakeCase{"short_lines_over_the_wrap_limit", "abc\nabc\nabc", {100, kAny, 25}, false},
        TakeCase{"marks_in_a_row_at_the_limit", LetterWithMarks(kMostMarksInARow), {1000, kAny}, true},
        TakeCase{"marks_in_a_row_over_the_limit", LetterWithMarks(kMostMarksInARow + 1), {1000, kAny}, false},
        TakeCase{"many_letters_with_marks_at_the_limit",
                 Repeated(LetterWithMarks(kMostMarksInARow) + " ", 4000),
                 {kAny, kAny},
                 true},
        TakeCase{"one_letter_with_120k_marks", LetterWithMarks(120000), {256 * 1024, kAny}, false},
        TakeCase{
            "bidi_controls_at_the_limit", Repeated(kIsolatedLetter, kMostBidiControls / 2), {256 * 1024, kAny}, true},
        TakeCase{"bidi_controls_over_the_limit",
                 Repeated(kIsolatedLetter, kMostBidiControls / 2) + "\xe2\x80\x8f",
                 {256 * 1024, kAny},
                 false},
        TakeCase{"marked_word_at_the_limit",
                 "xx a\xcc\x81"
                 "bc yy",
                 kMarkedWordsOf5, true},
        TakeCase{"marked_word_over_the_limit",
                 "a\xcc\x81"
                 "bcd",
                 kMarkedWordsOf5, false},
        TakeCase{"plain_word_past_the_marked_limit", "abcdefgh", kMarkedWordsOf5, true},
        TakeCase{"240_kb_of_isolates", Repeated(kIsolatedLetter, 30000), {256 * 1024, kAny}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CombiningMarksTest, TheMarkCategoriesAndTheirEdges) {
  // Covers nonspacing, spacing (U+0903) and enclosing (U+20DD) marks, with neighbours on both
  // sides of a range edge such as U+036F and U+0370. The joiner U+200D and the override U+202E are
  // format characters, not marks.
  const std::vector<std::pair<char32_t, bool>> cases = {
      {U'a', false},   {0x02FF, false},  {0x0300, true},    {0x036F, true},      {0x0370, false}, {0x0903, true},
      {0x20DD, true},  {0x200D, false},  {0x202E, false},   {0xFE0F, true},      {0x1D165, true}, {0xE0100, true},
      {0xE01EF, true}, {0xE01F0, false}, {0x10FFFF, false}, {char32_t{0}, false}};
  for (const auto& [code, mark] : cases) {
    // The cast is needed because C++20 deletes the stream output of char32_t on a narrow stream.
    EXPECT_EQ(IsCombiningMark(code), mark) << std::hex << static_cast<std::uint32_t>(code);
  }
}

TEST(ErrorTextTest, AFullStopFollowsCharactersSortingAfterIt) {
  // The last byte decides: "/" (0x2f) comes right after "." (0x2e) and gets a full stop, while "-"
  // (0x2d), "!" and a space do not. The row ending in \xe9 requires an unsigned comparison, since
  // a signed char would be negative there. An empty message has no last byte and stays empty.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Cannot open file /d/05032026.osl", "Cannot open file /d/05032026.osl."},
      {"code 5", "code 5."},
      {"/", "/."},
      {"Done.", "Done."},
      {"No!", "No!"},
      {"a -", "a -"},
      {"a ", "a "},
      {"caf\xe9", "caf\xe9."},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorBoxText(message), shown) << message;
}

TEST(ErrorTextTest, TheMessageOfWhateverEscapedAHandler) {
  EXPECT_EQ(MessageOf(std::make_exception_ptr(std::runtime_error("Failed to create key x"))), "Failed to create key x");
  // bad_alloc is itself a std::exception, so it has to be told apart from the general case or its
  // library-dependent what() would be shown.
  EXPECT_EQ(MessageOf(std::make_exception_ptr(std::bad_alloc())), "Out of memory");
  EXPECT_EQ(MessageOf(std::make_exception_ptr(42)), "Unknown error");
}

TEST(ErrorTextTest, TheTitleIsTheFileNameUpToItsFirstDot) {
  // Only dots after the last separator count, so the one in "/a.b" is ignored, and a name that
  // starts with a dot has an empty title. A backslash separates folders on Windows only; elsewhere
  // it is part of the file name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/usr/bin/ostrel", "ostrel"},
      {"/opt/Project1.exe", "Project1"},
      {"/a.b/My.Diary.exe", "My"},
      {"/x/.ostrel", ""},
      {"Ostrel", "Ostrel"},
#ifdef _WIN32
      {"C:\\Apps\\OSTREL.EXE", "OSTREL"},
      {"C:\\Apps/x\\Ostrel.exe", "Ostrel"},
#else
      {"/x/C:\\Apps\\OSTREL", "C:\\Apps\\OSTREL"},
#endif
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ExecutableFileTitle(path), title) << path;
}

// 予定表.exe: both 予 and 表 end in the byte of a backslash in Shift-JIS.
TEST(ErrorTextTest, ADoubleByteTitleIsCutAtTheLastWholeSeparator) {
  const std::string name = test::AnsiName(u"\u4E88\u5B9A\u8868");
  // Without a backslash byte inside the name, the expectation below would hold even for a plain
  // byte search and prove nothing.
  if (name.find('\\') == std::string::npos) GTEST_SKIP() << "the ANSI code page has no such characters";
  // A plain search for the last backslash byte would stop inside the final character of the file
  // name and leave ".exe", whose title is empty.
  EXPECT_EQ(ExecutableFileTitle("C:\\" + name + "\\" + name + ".exe"), name);
}

// Letters of a toolkit that reads "<x>" as one character and lowers by mapping upper to '_'.
TEST(ApplicationTitleTest, KeepsTheFirstCharacterAndLowersTheRest) {
  // The first function returns the length in bytes of the leading character; rfind from position 0
  // matches only a prefix. It would answer 1 even for an empty title, so the ".ostrel" row checks
  // that no character is taken from nothing.
  const TitleLetters letters{[](const std::string& title) { return title.rfind("<x>", 0) == 0 ? 3u : 1u; },
                             [](std::string text) {
                               // Using "_" instead of a real lower-case letter shows that the
                               // toolkit's own function did the work: "OSTREL" must become "O" and
                               // five underscores, which an ordinary tolower could not give.
                               for (char& c : text) {
                                 if (c >= 'A' && c <= 'Z') c = '_';
                               }
                               return text;
                             }};
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/opt/OSTREL.EXE", "O_____"},
      {"/opt/<x>AB", "<x>__"},
      {"/opt/x", "x"},
      {"/x/.ostrel", ""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ApplicationTitle(path, letters), title) << path;
}

}  // namespace
}  // namespace ostrel
