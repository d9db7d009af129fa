// The Confirm box as the system's message box made to look and answer the same everywhere.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "controls/MessageBoxes.h"
#include "controls/win32/Native.h"
#include "tests/support/win32/ModalAnswerer.h"
#include "tests/support/win32/StandardCaptions.h"

namespace ostrel {
namespace {

using test::ModalAnswerer;

// Checks what ConfirmationBox shows and what it returns for each answer. The call blocks while the
// box is open, so each test first builds a ModalAnswerer, whose step inspects or answers the box
// from inside that call. The expectations on the result follow once the box has gone. A separate
// test checks that the run has the language and code page it was started for, on which the
// expected button captions rest.
const std::string kQuestion = "The specified directory does not exist. Create it?";

bool ShowsQuestionIcon(HWND box) {
  // With a null instance this is the system's shared icon, so comparing handles is enough and it
  // must not be destroyed.
  const HICON question = LoadIconA(nullptr, IDI_QUESTION);
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    // The type is a number within the masked bits, not a flag: SS_RIGHT is 2 and SS_ICON 3, so
    // testing for shared bits would confuse them.
    if ((GetWindowLongPtrA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
        reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0)) == question) {
      return true;
    }
  }
  return false;
}

struct RunLanguage {
  std::string code;  // as OSTREL_TEST_LANGUAGE names it
  WORD primary;
  UINT codePage;
};

// Each run is in the language and the ANSI code page it asks for, so that its captions are checked against that
// language's and its texts go through that code page; a run that asks for none is at least not German.
TEST(StandardCaptions, ComeInTheLanguageTheRunAsksFor) {
  const std::vector<RunLanguage> languages = {
      {"en", LANG_ENGLISH, 1252}, {"de", LANG_GERMAN, 1252}, {"ja", LANG_JAPANESE, 932}, {"ru", LANG_RUSSIAN, 1251}};
  const char* asked = std::getenv("OSTREL_TEST_LANGUAGE");
  if (asked == nullptr) {
    EXPECT_NE(PRIMARYLANGID(GetUserDefaultUILanguage()), LANG_GERMAN);
    return;
  }
  const auto language =
      std::find_if(languages.begin(), languages.end(), [&](const RunLanguage& known) { return known.code == asked; });
  // Stops the test here for an unknown code, before the end iterator is dereferenced below.
  ASSERT_NE(language, languages.end()) << asked;
  // Only the primary language is compared, so any regional variety of it passes.
  EXPECT_EQ(PRIMARYLANGID(GetUserDefaultUILanguage()), language->primary);
  EXPECT_EQ(GetACP(), language->codePage);
}

TEST(ConfirmationBox, ShowsTheQuestionCentredWithYesAsDefaultAndNo) {
  const test::StandardCaptions captions = test::ExpectedStandardCaptions();
  ModalAnswerer answerer({[&](HWND box) {
    EXPECT_EQ(test::TextOf(box), "Confirm");
    EXPECT_NE(test::ChildWithText(box, kQuestion), nullptr);
    EXPECT_TRUE(ShowsQuestionIcon(box));
    EXPECT_EQ(win32::WideWindowText(test::ChildWithId(box, IDYES)), captions.yes);
    EXPECT_EQ(win32::WideWindowText(test::ChildWithId(box, IDNO)), captions.no);
    // The high word of the reply holds DC_HASDEFID; the button's id is in the low word.
    EXPECT_EQ(LOWORD(SendMessageA(box, DM_GETDEFID, 0, 0)), IDYES);
    EXPECT_TRUE(test::IsCentredOnScreen(box));
    // Comes last because it ends the box that the checks above read.
    test::Click(test::ChildWithId(box, IDNO));
  }});

  EXPECT_FALSE(ConfirmationBox(kQuestion));
  // Shows that the box did appear and the step ran; without it the expectations inside could be
  // skipped unnoticed.
  EXPECT_EQ(answerer.StepsLeft(), 0);
}

struct Answer {
  const char* name;
  ModalAnswerer::Step step;
  bool yes;
};

void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.name; }

class ConfirmationBoxAnswer : public ::testing::TestWithParam<Answer> {};

TEST_P(ConfirmationBoxAnswer, OnlyYesConfirms) {
  bool endedByItsAnswer = false;
  ModalAnswerer answerer({[&](HWND box) {
    GetParam().step(box);
    // Read straight after the step, while the answerer has had no chance to cancel the box. A
    // cancelled box also returns false, so without this Esc and No could pass without having
    // worked.
    endedByItsAnswer = !IsWindowVisible(box);
  }});

  EXPECT_EQ(ConfirmationBox(kQuestion), GetParam().yes);
  EXPECT_TRUE(endedByItsAnswer);
}

// The last argument turns each name into part of the test's name, so names must be unique and keep
// to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryWayToAnswer, ConfirmationBoxAnswer,
    ::testing::Values(Answer{"Enter", [](HWND box) { test::PressKey(box, VK_RETURN); }, true},
                      Answer{"Esc", [](HWND box) { test::PressKey(box, VK_ESCAPE); }, false},
                      Answer{"Yes", [](HWND box) { test::Click(test::ChildWithId(box, IDYES)); }, true},
                      Answer{"No", [](HWND box) { test::Click(test::ChildWithId(box, IDNO)); }, false}),
    [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

TEST(ModalAnswerer, CancelsAModalItHasNoStepFor) {
  // With no steps given, the answerer itself must end the box, or the call below would not return.
  ModalAnswerer answerer({});

  EXPECT_FALSE(ConfirmationBox(kQuestion));
  EXPECT_EQ(answerer.Captions(), std::vector<std::string>{"Confirm"});
}

}  // namespace
}  // namespace ostrel
