// What only the system's multi-line edit needs of the day text pane: the texts it refuses because the edit would
// lay them out for longer than a user waits, and its least wrap width. The rest runs on every back-end in
// tests/controls/MemoTest.cpp.

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "controls/Application.h"
#include "controls/Form.h"
#include "controls/Memo.h"
#include "controls/win32/Native.h"

namespace ostrel {
namespace {

const std::string kPlaceholder = "No appointment !!!!";

std::string Repeated(const std::string& piece, std::size_t size) {
  std::string text;
  while (text.size() < size) text += piece;
  text.resize(size);
  return text;
}

std::string Paragraph(std::size_t size) { return Repeated("lunch with Ann at the corner cafe ", size); }

// One word of letters with an acute accent each (U+0301), three bytes a letter.
std::string AccentedWord(std::size_t letters) { return Repeated("a\xcc\x81", 3 * letters); }

// The pane in a form, at its design size in the window.
class MemoTest : public ::testing::Test {
 protected:
  MemoTest() : memo_(new TMemo(form_)) { memo_->SetBounds(200, 0, 200, 200); }

  TMemo& Memo() { return *memo_; }
  int Rows() const { return static_cast<int>(SendMessageW(memo_->GetNative().Window(), EM_GETLINECOUNT, 0, 0)); }

 private:
  TApplication application_;
  TForm form_;
  TMemo* memo_;  // owned by the form
};

struct ShownCase {
  const char* name;
  std::string bytes;
  std::string text;  // what the pane holds, every break as CR LF
  int rows;          // 0: more than one, as a paragraph wraps
};

void PrintTo(const ShownCase& shown, std::ostream* out) { *out << shown.name; }

class MemoShows : public MemoTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(MemoShows, EveryBreakAsABreakUpToTheFirstNul) {
  const ShownCase& shown = GetParam();
  Memo().SetText(kPlaceholder);
  Memo().SetText(shown.bytes);
  EXPECT_EQ(Memo().Text(), shown.text);
  if (shown.rows > 0) {
    EXPECT_EQ(Rows(), shown.rows);
  } else {
    EXPECT_GT(Rows(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, MemoShows,
                         ::testing::Values(ShownCase{"ParagraphWraps", Paragraph(200), Paragraph(200), 0},
                                           // The longest paragraph the pane takes.
                                           ShownCase{"ParagraphOf6KiB", Paragraph(6 * 1024), Paragraph(6 * 1024), 0},
                                           // The longest word of accented letters the pane takes: one of 1 KiB
                                           // took Wine's edit 0.9 s.
                                           ShownCase{"AccentedWordOf510Bytes", AccentedWord(170), AccentedWord(170), 0},
                                           // A day of the most short lines the pane takes: the edit has no line limit.
                                           ShownCase{"BlankLinesFillingTheCapacity", Repeated("\r\n", TMemo::kCapacity),
                                                     Repeated("\r\n", TMemo::kCapacity),
                                                     static_cast<int>(TMemo::kCapacity / 2 + 1)}),
                         [](const auto& info) { return info.param.name; });

// Narrower, the edit would take seconds to wrap the largest texts the pane takes.
TEST_F(MemoTest, BelowItsDesignWidthThePaneWrapsAsAtItAndWiderFollowsItsWidth) {
  Memo().SetText(Paragraph(2000));
  const int rows = Rows();
  Memo().SetSize(20, 200);
  EXPECT_EQ(Rows(), rows);
  Memo().SetSize(400, 200);
  EXPECT_LT(Rows(), rows);
  Memo().SetSize(150, 200);
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(Memo().Text(), Paragraph(2000));
}

struct RefusedCase {
  const char* name;
  std::string bytes;
};

void PrintTo(const RefusedCase& refused, std::ostream* out) { *out << refused.name; }

class MemoRefuses : public MemoTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(MemoRefuses, WithTheErrorAndKeepsItsText) {
  Memo().SetText(kPlaceholder);
  try {
    Memo().SetText(GetParam().bytes);
    FAIL() << "the pane took the text";
  } catch (const EMemoCapacityError& error) {
    EXPECT_STREQ(error.what(), "Text exceeds memo capacity");
  }
  EXPECT_EQ(Memo().Text(), kPlaceholder);
}

INSTANTIATE_TEST_SUITE_P(Texts, MemoRefuses,
                         ::testing::Values(
                             // One pasted paragraph filling a day file: the edit took minutes to wrap it.
                             RefusedCase{"OneParagraphOf64KiB", Paragraph(TMemo::kCapacity)},
                             RefusedCase{"OneWordOf64KiB", std::string(TMemo::kCapacity, 'x')},
                             RefusedCase{"ParagraphJustOver6KiB", Paragraph(6 * 1024 + 1)},
                             RefusedCase{"ParagraphsOf2KiBFillingTheCapacity",
                                         Repeated(Paragraph(2046) + "\r\n", TMemo::kCapacity)},
                             RefusedCase{"AccentedWordOf513Bytes", AccentedWord(171)}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel
