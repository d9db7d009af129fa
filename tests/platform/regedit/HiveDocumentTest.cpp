// The REGEDIT4 text of the hive: values both ways, hand-edited files kept, damage found with its line.

#include <gtest/gtest.h>

#include "platform/regedit/HiveDocument.h"
#include "platform/regedit/HiveValueText.h"

namespace ostrel::hive {
namespace {

using namespace std::string_literals;

// One value in both its shapes: the type number with its raw bytes, and the exact text, line end
// included, that stands for it in the file. The label becomes part of the test's name, so it has
// to be unique and made of letters and digits.
struct FormatCase {
  const char* label;
  std::string name;
  Value value;
  std::string line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. Without it a failing case is printed as a dump of the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.label; }

class HiveValueFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(HiveValueFormatTest, WritesTheLineAndReadsTheSameBytesBack) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatValue(c.name, c.value, "\n"), c.line);
  // The expected line is parsed, not the output of FormatValue, so a fault that both directions
  // share cannot cancel itself out.
  const Document document = Document::Parse("REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n" + c.line);
  EXPECT_EQ(*document.KeyValues("K"), (NamedValues{{c.name, c.value}}));
}

// Type 1 is written as quoted text only if its bytes end in exactly one NUL and hold no other NUL
// or line break; otherwise it becomes hex(1), which keeps every byte. A dword needs exactly four
// bytes, stored lowest first: 78 56 34 12 gives dword:12345678, while three bytes fall back to
// hex(4). The s suffix matters wherever a literal holds \0: without it the string would end at the
// first NUL.
INSTANTIATE_TEST_SUITE_P(
    Forms, HiveValueFormatTest,
    testing::Values(FormatCase{"text", "Datapath", {1, "/home/ann/diary\0"s}, "\"Datapath\"=\"/home/ann/diary\"\n"},
                    FormatCase{"escapes", "a\"b\\", {1, "C:\\x \"y\"\0"s}, "\"a\\\"b\\\\\"=\"C:\\\\x \\\"y\\\"\"\n"},
                    FormatCase{"highBytes", "D", {1, "\xE9t\xE9\0"s}, "\"D\"=\"\xE9t\xE9\"\n"},
                    FormatCase{"emptyText", "D", {1, "\0"s}, "\"D\"=\"\"\n"},
                    FormatCase{"defaultValue", "", {1, "x\0"s}, "@=\"x\"\n"},
                    FormatCase{"nulInside", "D", {1, "a\0b\0"s}, "\"D\"=hex(1):61,00,62,00\n"},
                    FormatCase{"noTerminator", "D", {1, "ab"}, "\"D\"=hex(1):61,62\n"},
                    FormatCase{"twoTerminators", "D", {1, "a\0\0"s}, "\"D\"=hex(1):61,00,00\n"},
                    FormatCase{"lineBreak", "D", {1, "a\nb\0"s}, "\"D\"=hex(1):61,0a,62,00\n"},
                    FormatCase{"zeroBytesText", "D", {1, ""}, "\"D\"=hex(1):\n"},
                    FormatCase{"expand", "D", {2, "%A%\0"s}, "\"D\"=hex(2):25,41,25,00\n"},
                    FormatCase{"binary", "D", {3, "\x00\xFF\x10"s}, "\"D\"=hex:00,ff,10\n"},
                    FormatCase{"dword", "Winstate", {4, "\x78\x56\x34\x12"s}, "\"Winstate\"=dword:12345678\n"},
                    FormatCase{"dwordZero", "Winstate", {4, "\0\0\0\0"s}, "\"Winstate\"=dword:00000000\n"},
                    FormatCase{"shortDword", "W", {4, "\1\2\3"s}, "\"W\"=hex(4):01,02,03\n"},
                    FormatCase{"none", "N", {0, ""}, "\"N\"=hex(0):\n"},
                    FormatCase{"multi", "M", {7, "a\0\0"s}, "\"M\"=hex(7):61,00,00\n"},
                    FormatCase{"qword", "Q", {0xB, "\1\0\0\0\0\0\0\0"s}, "\"Q\"=hex(b):01,00,00,00,00,00,00,00\n"},
                    FormatCase{"bigType", "T", {0xFFFFFFFF, "z"}, "\"T\"=hex(ffffffff):7a\n"}),
    [](const auto& info) { return std::string(info.param.label); });

// 300 bytes take 899 characters as hex pairs with commas, so the value has to be wrapped. The CRLF
// passed in must also end the continued lines, as the loop finds lines by it.
TEST(HiveValueTextTest, LongDataGoesOnOverIndentedLinesOfAtMost80Columns) {
  std::string bytes;
  // The cast wraps after 255, so every byte value occurs at least once and 0 to 43 occur twice.
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>(i);
  const std::string text = FormatValue("Long", Value{3, bytes}, "\r\n");
  std::size_t start = 0;
  int lines = 0;
  // Each round measures one line without its CRLF, then steps over those two characters. Only the
  // lines after the first must be indented, as the first starts with the value's name.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2, ++lines) {
    EXPECT_LE(end - start, 80u);
    if (lines > 0) {
      EXPECT_EQ(text.substr(start, 2), "  ");
    }
  }
  // Guards the loop above: if the text held no CRLF, the loop would check nothing and still pass.
  EXPECT_GT(lines, 3);
  const Document document = Document::Parse("REGEDIT4\r\n[HKEY_CURRENT_USER\\K]\r\n" + text);
  EXPECT_EQ(document.KeyValues("K")->at(0).second, (Value{3, bytes}));
}

TEST(HiveDocumentTest, ReadsHandWrittenFormsLeniently) {
  const Document document = Document::Parse(
      "REGEDIT4\r\n"
      "; written by hand\r\n"
      "[hkey_current_user\\Software\\Quillmoor\\Ostrel]\r\n"
      "  \"Datapath\" = \"/d\"  \r\n"
      "\"Winstate\"=DWORD:2\r\n"
      "\"Bin\"=hex:01, 02,\\\r\n"
      "    03\r\n"
      "\"Empty\"=hex:\r\n");
  // Names come back as spelled in the file, though the key is looked up in another case. The short
  // DWORD:2 is widened to four bytes, 02 00 00 00, the quoted text gains its terminating NUL, and
  // an empty hex: is a value of type 3 with no bytes, not a missing one.
  EXPECT_EQ(
      *document.KeyValues("software\\quillmoor\\OSTREL"),
      (NamedValues{
          {"Datapath", {1, "/d\0"s}}, {"Winstate", {4, "\2\0\0\0"s}}, {"Bin", {3, "\1\2\3"s}}, {"Empty", {3, ""}}}));
  EXPECT_FALSE(document.KeyValues("Software\\Other"));
  EXPECT_TRUE(document.KeyValues(""));  // the root is always there
}

TEST(HiveDocumentTest, ChangesOnlyTheLinesItWrites) {
  const std::string before =
      "REGEDIT4\r\n"
      "\r\n"
      "; my settings\r\n"
      "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\r\n"
      "\"Datapath\"=\"/old\"\r\n"
      "\"Odd\"=dword:2\r\n"
      "\"Wrapped\"=hex:01,\\\r\n"
      "      02\r\n"
      "\r\n"
      "; another program\r\n"
      "[HKEY_CURRENT_USER\\Software\\Else]\r\n"
      "\"X\"=hex(2):25,00";
  // The last line has no line end, so adding a value below it must first complete that line, with
  // the CRLF the rest of the file uses.
  Document document = Document::Parse(before);
  // Key and value name match without regard to case, and the line keeps the file's spelling,
  // Datapath.
  ASSERT_TRUE(document.SetValue("software\\quillmoor\\ostrel", "DATAPATH", Value{1, "/new\0"s}));
  // A new value goes right below the key's last one, here after the continued line of Wrapped, and
  // not below the blank line and the comment that lead to the next key.
  ASSERT_TRUE(document.SetValue("Software\\Quillmoor\\Ostrel", "Winstate", Value{4, "\1\0\0\0"s}));
  ASSERT_TRUE(document.SetValue("Software\\Else", "Y", Value{1, "y\0"s}));
  EXPECT_EQ(document.Text(),
            "REGEDIT4\r\n"
            "\r\n"
            "; my settings\r\n"
            "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\r\n"
            "\"Datapath\"=\"/new\"\r\n"
            "\"Odd\"=dword:2\r\n"
            "\"Wrapped\"=hex:01,\\\r\n"
            "      02\r\n"
            "\"Winstate\"=dword:00000001\r\n"
            "\r\n"
            "; another program\r\n"
            "[HKEY_CURRENT_USER\\Software\\Else]\r\n"
            "\"X\"=hex(2):25,00\r\n"
            "\"Y\"=\"y\"\r\n");
  // What was written parses again and comes out unchanged.
  EXPECT_EQ(Document::Parse(document.Text()).Text(), document.Text());
}

// Notepad saves UTF-8 with a byte-order mark in front.
TEST(HiveDocumentTest, ReadsAByteOrderMarkBeforeTheHeaderAndKeepsIt) {
  const std::string before = "\xEF\xBB\xBFREGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"A\"=\"1\"\r\n";
  Document document = Document::Parse(before);
  EXPECT_EQ(document.Text(), before);
  EXPECT_EQ(*document.KeyValues("K"), (NamedValues{{"A", {1, "1\0"s}}}));
  ASSERT_TRUE(document.SetValue("K", "B", Value{1, "2\0"s}));
  EXPECT_EQ(document.Text(), before + "\"B\"=\"2\"\r\n");
}

TEST(HiveDocumentTest, AddsAKeyWithEachMissingParent) {
  Document document;
  EXPECT_TRUE(document.AddKey("Software\\Quillmoor\\Ostrel"));
  // False means that the key was there already, under a name differing only in case; the text
  // below shows no second section for it.
  EXPECT_FALSE(document.AddKey("SOFTWARE\\Quillmoor\\Ostrel"));
  // Setting a value does not make its key: the call returns false and leaves no trace in the text
  // below.
  EXPECT_FALSE(document.SetValue("Software\\Missing", "W", Value{4, "\0\0\0\0"s}));
  ASSERT_TRUE(document.SetValue("Software\\Quillmoor\\Ostrel", "Winstate", Value{4, "\2\0\0\0"s}));
  EXPECT_EQ(document.Text(),
            "REGEDIT4\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Quillmoor]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n"
            "\"Winstate\"=dword:00000002\n");
}

// The line counts from 1 and is the one the SyntaxError must report.
struct DamageCase {
  const char* label;
  std::string text;
  int line;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.label; }

class HiveDamageTest : public testing::TestWithParam<DamageCase> {};

TEST_P(HiveDamageTest, NamesTheLine) {
  try {
    Document::Parse(GetParam().text);
    // Reached only if the damaged text was accepted.
    FAIL() << "parsed";
  } catch (const SyntaxError& error) {
    EXPECT_EQ(error.line(), GetParam().line) << error.what();
    EXPECT_STRNE(error.what(), "");
  }
}

const std::string kKeyLine = "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n";

INSTANTIATE_TEST_SUITE_P(Damage, HiveDamageTest,
                         testing::Values(DamageCase{"noHeader", "Windows Registry Editor Version 5.00\n", 1},
                                         DamageCase{"byteOrderMarkTwice", "\xEF\xBB\xBF\xEF\xBB\xBFREGEDIT4\n", 1},
                                         DamageCase{"byteOrderMarkOnly", "\xEF\xBB\xBF", 1},
                                         DamageCase{"valueBeforeKey", "REGEDIT4\n\"a\"=\"b\"\n", 2},
                                         DamageCase{"otherRoot", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\K]\n", 3},
                                         DamageCase{"unclosedKey", "REGEDIT4\n[HKEY_CURRENT_USER\\K\n", 2},
                                         DamageCase{"emptyKeyName", "REGEDIT4\n[HKEY_CURRENT_USER\\a\\\\b]\n", 2},
                                         DamageCase{"deleteKey", "REGEDIT4\n[-HKEY_CURRENT_USER\\K]\n", 2},
                                         DamageCase{"sameKeyTwice", kKeyLine + "\n[HKEY_CURRENT_USER\\k]\n", 5},
                                         DamageCase{"sameValueTwice", kKeyLine + "\"A\"=\"1\"\n\"a\"=\"2\"\n", 5},
                                         DamageCase{"junk", kKeyLine + "\"A\"=\"1\"\ngarbage\n", 5},
                                         DamageCase{"noEquals", kKeyLine + "\"A\" \"1\"\n", 4},
                                         DamageCase{"unclosedName", kKeyLine + "\"A=\"1\"\n", 4},
                                         DamageCase{"unclosedText", kKeyLine + "\"A\"=\"1\n", 4},
                                         DamageCase{"unknownEscape", kKeyLine + "\"A\"=\"a\\nb\"\n", 4},
                                         DamageCase{"afterText", kKeyLine + "\"A\"=\"1\"x\n", 4},
                                         DamageCase{"badDword", kKeyLine + "\"A\"=dword:xyz\n", 4},
                                         DamageCase{"longDword", kKeyLine + "\"A\"=dword:123456789\n", 4},
                                         DamageCase{"badHex", kKeyLine + "\"A\"=hex:01,0g\n", 4},
                                         DamageCase{"badType", kKeyLine + "\"A\"=hex(z):01\n", 4},
                                         DamageCase{"unknownForm", kKeyLine + "\"A\"=qword:1\n", 4},
                                         DamageCase{"deleteValue", kKeyLine + "\"A\"=-\n", 4},
                                         DamageCase{"continuesPastEnd", kKeyLine + "\"A\"=hex:01,\\\n", 4},
                                         DamageCase{"badContinuation", kKeyLine + "\n\"A\"=hex:01,\\\n  zz\n", 5}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace ostrel::hive
