// The day text pane as the user sees it, on every back-end: what it shows of a text, what it refuses, and that
// the text it shows already is left alone.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "controls/Application.h"
#include "controls/Form.h"
#include "controls/Memo.h"
#include "controls/TextDecoding.h"
#include "tests/controls/driver/ListDriver.h"
#include "tests/support/PlatformHooks.h"

namespace ostrel {
namespace {

const std::string kPlaceholder = "No appointment !!!!";

// Repeats bytes as they are, so the result is exactly the piece's size times the count, which the
// capacity cases rely on.
std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// The pane at its design place and size in a shown window.
class MemoTest : public ::testing::Test {
 protected:
  // The pending events are handled here so that each test starts with the window already shown.
  MemoTest() : memo_(new TMemo(form_)) {
    form_.SetClientSize(400, 400);
    memo_->SetBounds(200, 0, 200, 200);
    form_.Show();
    test::HandlePendingEvents();
  }

  TMemo& Memo() { return *memo_; }

 private:
  // Declared before the form, so it exists before any control is made and is destroyed after the
  // last one.
  TApplication application_;
  TForm form_;
  TMemo* memo_;  // owned by the form
};

struct ShownCase {
  const char* name;
  std::string bytes;
  std::string text;  // what the pane holds, every break as CR LF
  // Counts the empty line after a trailing break: "lunch\r\nmeeting\r\n" has two breaks and three
  // lines.
  int lines;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its bytes.
void PrintTo(const ShownCase& shown, std::ostream* out) { *out << shown.name; }

class MemoShows : public MemoTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(MemoShows, EveryBreakAsABreakUpToTheFirstNul) {
  const ShownCase& shown = GetParam();
  const test::WesternCodePage western;
  if (!IsValidUtf8(shown.bytes) && !western.Held()) GTEST_SKIP() << "written in Windows-1252";
  // Gives each case another text to replace; without it the empty case would pass on a pane that
  // ignored the call.
  Memo().SetText(kPlaceholder);
  Memo().SetText(shown.bytes);
  EXPECT_EQ(Memo().Text(), shown.text);
  EXPECT_EQ(test::ShownLines(Memo()), shown.lines);
}

// Only CR followed by LF is one break, so "\n\r" is two and leaves an empty line between. In
// "CutAtNul" the length 20 carries the string past its NUL, where a bare literal would end at it.
INSTANTIATE_TEST_SUITE_P(
    Texts, MemoShows,
    ::testing::Values(ShownCase{"CrLf", "lunch\r\nmeeting", "lunch\r\nmeeting", 2},
                      ShownCase{"TrailingBreak", "lunch\r\nmeeting\r\n", "lunch\r\nmeeting\r\n", 3},
                      ShownCase{"LoneBreaks", "\nlunch\rmeeting\n", "\r\nlunch\r\nmeeting\r\n", 4},
                      ShownCase{"EmptyLineKept", "lunch\n\r\ngym", "lunch\r\n\r\ngym", 3},
                      ShownCase{"LfCrIsTwoBreaks", "lunch\n\rgym", "lunch\r\n\r\ngym", 3},
                      ShownCase{"CutAtNul", std::string("lunch\r\nmee\0ting\r\ngym", 20), "lunch\r\nmee", 2},
                      ShownCase{"Empty", "", "", 1}, ShownCase{"Windows1252", "caf\xe9", "caf\xc3\xa9", 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(MemoTest, ReadsBackWhatItWasGiven) {
  const std::string text = "lunch\r\n\r\ncaf\xc3\xa9\r\n";
  Memo().SetText(text);
  EXPECT_EQ(Memo().Text(), text);
}

// Selecting the same day again keeps the caret where the user left it.
TEST_F(MemoTest, TheTextShownAlreadyIsLeftAlone) {
  Memo().SetText("lunch\r\nmeeting");
  test::MoveCaretToTheEnd(Memo());
  const int caret = test::CaretPosition(Memo());
  // At position 0 a caret left alone could not be told from one that a new text had sent back to
  // the start.
  ASSERT_GT(caret, 0);
  // The bytes differ from those given before, but with the break as CR LF it is the same text, so
  // the caret must stay.
  Memo().SetText("lunch\nmeeting");
  EXPECT_EQ(test::CaretPosition(Memo()), caret);
  Memo().SetText("lunch");
  EXPECT_EQ(Memo().Text(), "lunch");
}

TEST_F(MemoTest, TypedTextIsReplacedByTheNextText) {
  Memo().SetText(kPlaceholder);
  test::Type(Memo(), "note");
  EXPECT_NE(Memo().Text(), kPlaceholder);
  // The same text as the last one given, yet it must be set again: what counts is what the pane
  // holds now, with the typing in it.
  Memo().SetText(kPlaceholder);
  EXPECT_EQ(Memo().Text(), kPlaceholder);
}

struct CapacityCase {
  const char* name;
  std::string bytes;
};

void PrintTo(const CapacityCase& text, std::ostream* out) { *out << text.name; }

// Ten bytes under the capacity, with 11 lone breaks at 0, 100 and so on to 1000. Each counts one
// byte more as CR LF, which makes the text one over: capacity - 10 + 11.
std::string WithLoneBreaks(char lone) {
  std::string text(TMemo::kCapacity - 10, 'x');
  for (std::size_t i = 0; i < 11; ++i) text[i * 100] = lone;
  return text;
}

class MemoRefusesOverItsCapacity : public MemoTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(MemoRefusesOverItsCapacity, WithTheErrorAndKeepsItsText) {
  Memo().SetText(kPlaceholder);
  try {
    Memo().SetText(GetParam().bytes);
    FAIL() << "the pane took the text";
  } catch (const EMemoCapacityError& error) {
    EXPECT_STREQ(error.what(), "Text exceeds memo capacity");
  }
  // The refusal must come before anything is changed, so the text from before is still whole.
  EXPECT_EQ(Memo().Text(), kPlaceholder);
}

// A piece is 7 bytes, and one more than capacity / 7 of them is over whatever the remainder: for a
// capacity of 100, 15 pieces make 105 bytes.
INSTANTIATE_TEST_SUITE_P(Texts, MemoRefusesOverItsCapacity,
                         ::testing::Values(CapacityCase{"Bytes", Repeated("lunch\r\n", TMemo::kCapacity / 7 + 1)},
                                           CapacityCase{"BytesBeforeANul",
                                                        Repeated("lunch\r\n", TMemo::kCapacity / 7 + 1) + '\0'},
                                           // Every break counts as CR LF: these fit only with their breaks as one byte.
                                           CapacityCase{"LfCountedAsCrLf", WithLoneBreaks('\n')},
                                           CapacityCase{"CrCountedAsCrLf", WithLoneBreaks('\r')}),
                         [](const auto& info) { return info.param.name; });

class MemoTakesUpToItsCapacity : public MemoTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(MemoTakesUpToItsCapacity, AndShowsItWhole) {
  const std::string& bytes = GetParam().bytes;
  Memo().SetText(bytes);
  // With no NUL, find gives npos and substr keeps the whole text.
  std::string held = bytes.substr(0, bytes.find('\0'));
  std::string crLf;
  for (std::size_t i = 0; i < held.size(); ++i) {
    // The CR of a pair is dropped and its LF then writes both, so "a\r\nb\rc" becomes
    // "a\r\nb\r\nc". A CR at the very end has nothing after it and counts as a lone break.
    if (held[i] == '\r' && i + 1 < held.size() && held[i + 1] == '\n') continue;
    crLf += held[i] == '\n' || held[i] == '\r' ? std::string("\r\n") : std::string(1, held[i]);
  }
  EXPECT_EQ(Memo().Text(), crLf);
}

// "BytesCrLf" fills the capacity exactly: lines of 98 + 2 bytes, then the remainder of the
// division by 100. In "BytesAfterANul" the 6 takes in the NUL, so the bytes over the capacity lie
// behind it and do not count.
INSTANTIATE_TEST_SUITE_P(
    Texts, MemoTakesUpToItsCapacity,
    ::testing::Values(CapacityCase{"BytesCrLf", Repeated(std::string(98, 'x') + "\r\n", TMemo::kCapacity / 100) +
                                                    std::string(TMemo::kCapacity % 100, 'x')},
                      CapacityCase{"ShortLines", Repeated("x\r\n", 10000)},
                      CapacityCase{"TheLastLineWithoutABreak", Repeated("x\n", 9999) + "x"},
                      CapacityCase{"BytesAfterANul", std::string("short\0", 6) + std::string(TMemo::kCapacity, 'x')}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel
