/*
 * Checks how the ANSI code page follows from the locale variables and how bytes are decoded to
 * UTF-16. The locale test clears the variables through a guard that restores them, then changes
 * them step by step, so each expectation depends on the settings before it. The decoding cases
 * name their code page and so do not depend on the environment.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/CodePages.h"
#include "tests/support/CodePageCase.h"

namespace ostrel {
namespace {

// The language variables as a test sets them, the developer's own back when it ends.
class LanguageVariables {
 public:
  LanguageVariables() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      const char* value = std::getenv(kNames[i]);
      // The text is copied because the pointer from getenv may not survive the unsetenv that
      // follows; nullopt keeps "not set" apart from "set but empty".
      saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(kNames[i]);
    }
  }
  ~LanguageVariables() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  // Only the names in kNames are restored at the end; a test that sets another variable must
  // remove it itself.
  void Set(const char* name, const char* value) { setenv(name, value, 1); }

 private:
  static constexpr std::array<const char*, 3> kNames{"LC_ALL", "LC_CTYPE", "LANG"};
  std::array<std::optional<std::string>, 3> saved_;
};

// The characters' category decides, as the C library takes it: LC_ALL over LC_CTYPE over LANG; the language of
// the messages (LC_MESSAGES, LANGUAGE) does not, as Windows keeps the code page apart from the display language.
TEST(AnsiCodePagePosixTest, ComesFromTheLocaleOfTheCharacters) {
  LanguageVariables variables;
  EXPECT_EQ(AnsiCodePage(), 1252u);
  variables.Set("LANG", "ja_JP.UTF-8");
  EXPECT_EQ(AnsiCodePage(), 932u);
  variables.Set("LC_CTYPE", "ru_RU.UTF-8");
  EXPECT_EQ(AnsiCodePage(), 1251u);
  variables.Set("LC_ALL", "zh_CN.UTF-8");
  EXPECT_EQ(AnsiCodePage(), 936u);
  // An empty variable counts as not set, so the choice falls back to LC_CTYPE and its Russian
  // page.
  variables.Set("LC_ALL", "");
  EXPECT_EQ(AnsiCodePage(), 1251u);
  variables.Set("LC_CTYPE", "");
  setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
  EXPECT_EQ(AnsiCodePage(), 932u);
  // Not among kNames, so the guard would leave it set for later tests.
  unsetenv("LC_MESSAGES");
  variables.Set("LANG", "ja_JP.UTF-8");
  // With LANG alone in force the page is 932, where these four bytes are two double-byte
  // characters.
  EXPECT_EQ(DecodeAnsi("\x89\xef\x8b\x63"), u"会議");
}

using BrokenCase = test::CodePageCase;

class UndefinedBytesTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(UndefinedBytesTest, EachIsOneReplacementAndTheRestReads) {
  EXPECT_EQ(DecodeCodePage(GetParam().bytes, GetParam().codePage), GetParam().text);
}

// In the first case 89 EF is a whole pair and the lone 8B gives one U+FFFD. In the second the
// space after 89 cannot complete a pair, so it is kept and only the lead byte is replaced.
INSTANTIATE_TEST_SUITE_P(Texts, UndefinedBytesTest,
                         testing::Values(BrokenCase{"lead_byte_cut_at_the_end", 932, "\x89\xef\x8b", u"会\uFFFD"},
                                         BrokenCase{"lead_byte_before_a_space", 932, "\x89 \x8e\x9e", u"\uFFFD 時"},
                                         BrokenCase{"byte_the_page_lacks", 1251, "\x98\xc2", u"\uFFFD\u0412"},
                                         BrokenCase{"byte_the_page_lacks_after_a_letter_that_may_take_a_mark", 1258,
                                                    "a\x81\x62", u"a\uFFFDb"},
                                         BrokenCase{"long_text_past_one_chunk", 1251, std::string(700, '\xc2') + "\x98",
                                                    std::u16string(700, u'\u0412') + u"\uFFFD"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
