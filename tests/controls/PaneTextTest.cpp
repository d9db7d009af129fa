// What the pane is given to show and what it gives back, alike on every back-end, each window holding text with
// its own line break.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "controls/Memo.h"
#include "controls/PaneText.h"
#include "controls/TextDecoding.h"
#include "tests/support/PlatformHooks.h"

namespace ostrel {
namespace {

// The second limit is as large as its type allows, so only the 1024 can refuse a text here.
constexpr PaneCapacity kRoomy{1024, std::numeric_limits<std::size_t>::max()};

// One call and its outcome: the bytes given, the window's own line break, the text the window
// shows at that moment, and what it should be given to show next.
struct ShowCase {
  const char* name;
  std::string bytes;
  const char* lineBreak;
  std::u16string shown;
  std::optional<std::u16string> toShow;  // nothing: the text shown is left alone
};

void PrintTo(const ShowCase& text, std::ostream* out) { *out << text.name; }

class PaneTextTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(PaneTextTest, EveryBreakAsTheWindowsOwnUpToTheFirstNulAndTheTextShownAlreadyLeftAlone) {
  const ShowCase& text = GetParam();
  const test::WesternCodePage western;
  // Bytes that are not UTF-8 are expected to be read as Windows-1252, which needs that code page
  // to be in force.
  if (!IsValidUtf8(text.bytes) && !western.Held()) GTEST_SKIP() << "written in Windows-1252";
  EXPECT_EQ(PaneTextToShow(text.bytes, kRoomy, text.lineBreak, text.shown), text.toShow);
}

// The length is given because the text has a NUL inside it. The lone \xe9 makes it invalid as
// UTF-8, and all three kinds of break come before the NUL.
const std::string kMixed("\nlunch\rcaf\xe9\r\nmee\0ting", 22);

// The text is compared as the window would hold it: "lunch\nmeeting" equals a shown
// "lunch\r\nmeeting" in a CR LF window, and nothing is to be set. In an LF window the same pair
// differs and the text is given anew.
INSTANTIATE_TEST_SUITE_P(
    Texts, PaneTextTest,
    ::testing::Values(ShowCase{"CrLfWindow", kMixed, "\r\n", u"", u"\r\nlunch\r\ncaf\u00e9\r\nmee"},
                      ShowCase{"LfWindow", kMixed, "\n", u"", u"\nlunch\ncaf\u00e9\nmee"},
                      ShowCase{"EmptyReplacesText", "", "\r\n", u"lunch", u""},
                      ShowCase{"ShownAlreadyWithCrLf", "lunch\nmeeting", "\r\n", u"lunch\r\nmeeting", std::nullopt},
                      ShowCase{"ShownAlreadyWithLf", "lunch\r\nmeeting", "\n", u"lunch\nmeeting", std::nullopt},
                      ShowCase{"EmptyShownAlready", "", "\n", u"", std::nullopt},
                      ShowCase{"ATrailingBreakDiffers", "lunch", "\r\n", u"lunch\r\n", u"lunch"},
                      ShowCase{"AnotherBreakDiffers", "lunch\nmeeting", "\n", u"lunch\r\nmeeting", u"lunch\nmeeting"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaneTextCapacityTest, ATextOverTheCapacityIsRefusedEvenWhenShown) {
  const std::string text(2000, 'x');
  // The window shows the very same 2000 characters, so a comparison made first would return
  // nothing; the capacity has to be checked before it.
  EXPECT_THROW(PaneTextToShow(text, kRoomy, "\r\n", std::u16string(2000, u'x')), EMemoCapacityError);
}

struct HeldCase {
  const char* name;
  std::u16string shown;
  const char* lineBreak;
  std::string text;
};

void PrintTo(const HeldCase& text, std::ostream* out) { *out << text.name; }

class PaneTextHeldTest : public ::testing::TestWithParam<HeldCase> {};

// The way back from the window: its own break becomes CR LF and its UTF-16 becomes UTF-8, so a
// text reads the same whichever break the window uses.
TEST_P(PaneTextHeldTest, GivesUtf8BackWithEveryBreakAsCrLf) {
  const HeldCase& held = GetParam();
  EXPECT_EQ(PaneTextHeld(held.shown, held.lineBreak), held.text);
}

// Two LF in a row stay two breaks and keep the empty line, while a CR LF that is there already is
// not doubled.
INSTANTIATE_TEST_SUITE_P(
    Texts, PaneTextHeldTest,
    ::testing::Values(HeldCase{"LfWindow", u"\nlunch\n\ncaf\u00e9\n", "\n", "\r\nlunch\r\n\r\ncaf\xc3\xa9\r\n"},
                      HeldCase{"CrLfWindow", u"lunch\r\n\r\ncaf\u00e9", "\r\n", "lunch\r\n\r\ncaf\xc3\xa9"},
                      HeldCase{"Empty", u"", "\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
