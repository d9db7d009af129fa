/*
 * Checks how a locale name leads to a Windows ANSI code page and how bytes in a given code page
 * become UTF-16 text. Both checks run over tables, one row per test, and the two tables do not
 * depend on each other. The last test ties the two sides together: decoding with the user's code
 * page must give the same as decoding with that code page's number. It compares two results, not a
 * fixed text, so it holds whatever the machine's code page is.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "platform/CodePages.h"
#include "tests/support/CodePageCase.h"

namespace ostrel {
namespace {

struct LocaleCase {
  const char* locale;
  unsigned codePage;
};

// Makes a failure show the locale in quotes, so that the empty one is visible too.
void PrintTo(const LocaleCase& locale, std::ostream* out) { *out << '"' << locale.locale << '"'; }

class LocaleCodePageTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleCodePageTest, IsTheOneWindowsUsesForTheLanguage) {
  EXPECT_EQ(AnsiCodePageOfLocale(GetParam().locale), GetParam().codePage);
}

// The encoding after the dot does not count: ja_JP gives 932 with UTF-8 and with eucJP. The region
// can decide, as zh_SG gives 936 and zh_TW 950, and so can the modifier: sr_RS is 1251 but
// sr_RS@latin is 1250. Names without an entry of their own, the empty one included, fall back to
// 1252.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleCodePageTest,
    testing::Values(LocaleCase{"ja_JP.UTF-8", 932}, LocaleCase{"ja_JP.eucJP", 932}, LocaleCase{"zh_CN.UTF-8", 936},
                    LocaleCase{"zh_SG", 936}, LocaleCase{"zh_TW.UTF-8", 950}, LocaleCase{"zh_HK.Big5-HKSCS", 950},
                    LocaleCase{"ko_KR.UTF-8", 949}, LocaleCase{"th_TH", 874}, LocaleCase{"pl_PL.UTF-8", 1250},
                    LocaleCase{"cs_CZ", 1250}, LocaleCase{"ru_RU.UTF-8", 1251}, LocaleCase{"uk_UA", 1251},
                    LocaleCase{"sr_RS", 1251}, LocaleCase{"sr_RS@latin", 1250}, LocaleCase{"uz_UZ", 1254},
                    LocaleCase{"uz_UZ.UTF-8@cyrillic", 1251}, LocaleCase{"el_GR.UTF-8", 1253},
                    LocaleCase{"tr_TR.UTF-8", 1254}, LocaleCase{"he_IL.UTF-8", 1255}, LocaleCase{"ar_EG.UTF-8", 1256},
                    LocaleCase{"fa_IR", 1256}, LocaleCase{"lt_LT", 1257}, LocaleCase{"lv_LV.UTF-8", 1257},
                    LocaleCase{"vi_VN", 1258}, LocaleCase{"de_DE.UTF-8", 1252}, LocaleCase{"en_US.UTF-8", 1252},
                    LocaleCase{"C.UTF-8", 1252}, LocaleCase{"POSIX", 1252}, LocaleCase{"", 1252},
                    // a language code that only starts like one in the table
                    LocaleCase{"jam_JM", 1252}),
    [](const auto& info) {
      // GoogleTest allows letters, digits and underscores in a test name and no empty name, so
      // "sr_RS@latin" becomes "sr_RS_latin". Two locales that differ in punctuation alone would
      // collide.
      std::string name = *info.param.locale == '\0' ? "empty" : info.param.locale;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

using test::CodePageCase;

class CodePageTest : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageTest, DecodesAsWindowsReadsTheCodePage) {
  EXPECT_EQ(DecodeCodePage(GetParam().bytes, GetParam().codePage), GetParam().text);
}

// Bytes that 1252 leaves undefined come out as the control character of the same number, 0x81 as
// U+0081, while defined ones such as 0x80 are mapped, here to the euro sign.
INSTANTIATE_TEST_SUITE_P(Texts, CodePageTest,
                         testing::Values(
                             // a second byte 0x5C, the backslash, belongs to its character
                             CodePageCase{"shift_jis", 932, "\x89\xef\x8b\x63 10\x8e\x9e \x95\x5c", u"会議 10時 表"},
                             CodePageCase{"gbk", 936, "\xbb\xe1\xd2\xe9 \xca\xae\xb5\xe3", u"会议 十点"},
                             CodePageCase{"big5", 950, "\xb7\x7c\xc4\xb3 \xa4\x51\xc2\x49", u"會議 十點"},
                             CodePageCase{"korean", 949, "\xc8\xb8\xc0\xc7 10\xbd\xc3", u"회의 10시"},
                             CodePageCase{"thai", 874, "\xbb\xc3\xd0\xaa\xd8\xc1", u"ประชุม"},
                             CodePageCase{"central_european", 1250, "o 10 \x9f\x6c\x65", u"o 10 źle"},
                             CodePageCase{"cyrillic", 1251, "\xc2\xf1\xf2\xf0\xe5\xf7\xe0 \xe2 10", u"Встреча в 10"},
                             CodePageCase{"greek", 1253, "\xd3\xf5\xed\xdc\xed\xf4\xe7\xf3\xe7", u"Συνάντηση"},
                             CodePageCase{"turkish", 1254, "Toplant\xfd \xf0", u"Toplantı ğ"},
                             CodePageCase{"hebrew", 1255, "\xf4\xe2\xe9\xf9\xe4", u"פגישה"},
                             CodePageCase{"arabic", 1256, "\xc7\xcc\xca\xe3\xc7\xda", u"اجتماع"},
                             CodePageCase{"baltic", 1257, "Susitikimas \xe0", u"Susitikimas ą"},
                             CodePageCase{"vietnamese", 1258, "\xd0i h\xe2m", u"Đi hâm"},
                             CodePageCase{"western", 1252, "caf\xe9 \x80\x85\x99", u"café €…™"},
                             CodePageCase{"western_undefined_bytes", 1252, "\x81\x8d\x8f\x90\x9d",
                                          u"\u0081\u008d\u008f\u0090\u009d"},
                             CodePageCase{"nothing", 932, "", u""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bytes form double-byte characters in some code pages and single letters in others, so a
// wrong code page is likely to show.
TEST(AnsiCodePageTest, TheUsersCodePageDecodesAsItsNumberSays) {
  const std::string shiftJisOrAnything = "\x89\xef\x8b\x63 \xc2\xf1 \x95\x5c";
  EXPECT_EQ(DecodeAnsi(shiftJisOrAnything), DecodeCodePage(shiftJisOrAnything, AnsiCodePage()));
}

}  // namespace
}  // namespace ostrel
