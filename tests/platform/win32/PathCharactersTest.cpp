// Paths stepped by character in a named code page, whatever the system's own: in Shift-JIS (932) the second byte of
// 表, 予, ソ, 十 and 能 is 0x5C, the backslash.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PathCharacters.h"

namespace ostrel {
namespace {

constexpr unsigned kShiftJis = 932;
constexpr unsigned kWestern = 1252;

std::string Bytes(const std::wstring& text, unsigned codePage) {
  std::string bytes(text.size() * 2, '\0');
  bytes.resize(
      static_cast<std::size_t>(WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                                   bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

// The names between the path's backslashes, as the searches find them.
std::vector<std::string> Names(const std::string& path, unsigned codePage) {
  std::vector<std::string> names;
  std::size_t start = 0;
  for (std::size_t at = FindDelimiter(path, "\\", 0, codePage); at != std::string::npos;
       at = FindDelimiter(path, "\\", at + 1, codePage)) {
    names.push_back(path.substr(start, at - start));
    start = at + 1;
  }
  names.push_back(path.substr(start));
  return names;
}

struct NameCase {
  const char* where;
  std::wstring name;
};

// Each character whose second byte is a backslash, at the start, in the middle and at the end of a name, and alone.
std::vector<NameCase> NameCases() {
  std::vector<NameCase> cases;
  for (const std::wstring character : {L"\u8868", L"\u4E88", L"\u30BD", L"\u5341", L"\u80FD"}) {
    cases.push_back({"start", character + L"ab"});
    cases.push_back({"middle", L"a" + character + L"b"});
    cases.push_back({"end", L"ab" + character});
    cases.push_back({"alone", character});
    cases.push_back({"twice", character + character});
  }
  return cases;
}

TEST(PathCharactersTest, ABackslashInsideADoubleByteCharacterIsNoDelimiter) {
  for (const NameCase& c : NameCases()) {
    const std::string name = Bytes(c.name, kShiftJis);
    SCOPED_TRACE(testing::Message() << c.where << " " << testing::PrintToString(name));
    ASSERT_NE(name.find('\\'), std::string::npos);
    const std::string path = "C:\\" + name + "\\x\\" + name;

    EXPECT_EQ(Names(path, kShiftJis), (std::vector<std::string>{"C:", name, "x", name}));
    EXPECT_EQ(LastDelimiter(path, "\\/", kShiftJis), path.size() - name.size() - 1);
    EXPECT_FALSE(EndsWithDelimiter(path, "\\", kShiftJis));
    EXPECT_TRUE(EndsWithDelimiter(path + "\\", "\\", kShiftJis));
    EXPECT_EQ(LastDelimiter(name, "\\", kShiftJis), std::string::npos);
    EXPECT_EQ(FindDelimiter(name, "\\", 0, kShiftJis), std::string::npos);
  }
}

TEST(PathCharactersTest, EachDoubleByteCharacterIsOneStepAndALeadByteAtTheEndIsOne) {
  const std::string table = Bytes(L"\u8868", kShiftJis);
  const std::string path = "a" + table + "b";
  EXPECT_EQ(NextCharacter(path, 0, kShiftJis), 1u);
  EXPECT_EQ(NextCharacter(path, 1, kShiftJis), 3u);
  EXPECT_EQ(NextCharacter(path, 3, kShiftJis), 4u);
  const std::string cut = "a" + table.substr(0, 1);
  EXPECT_EQ(NextCharacter(cut, 1, kShiftJis), 2u);
  EXPECT_FALSE(EndsWithDelimiter(cut, "\\", kShiftJis));
}

// The same bytes in a single-byte code page are two characters, the second a backslash: the code page decides.
TEST(PathCharactersTest, InASingleByteCodePageEveryBackslashByteIsADelimiter) {
  const std::string name = Bytes(L"\u8868", kShiftJis);
  EXPECT_EQ(Names("C:\\" + name, kWestern), (std::vector<std::string>{"C:", name.substr(0, 1), ""}));
  EXPECT_TRUE(EndsWithDelimiter(name, "\\", kWestern));
  EXPECT_EQ(NextCharacter(name, 0, kWestern), 1u);
}

TEST(PathCharactersTest, EmptyAndPlainPaths) {
  for (const unsigned codePage : {kShiftJis, kWestern, kAnsiCodePage}) {
    EXPECT_FALSE(EndsWithDelimiter("", "\\", codePage));
    EXPECT_EQ(LastDelimiter("", "\\", codePage), std::string::npos);
    EXPECT_EQ(LastDelimiter("C:\\a/b", "\\/", codePage), 4u);
    EXPECT_EQ(LastDelimiter("C:\\a/b", "\\", codePage), 2u);
    EXPECT_EQ(FindDelimiter("C:\\a\\b", "\\", 3, codePage), 4u);
    EXPECT_TRUE(EndsWithDelimiter("C:\\", "\\", codePage));
  }
}

}  // namespace
}  // namespace ostrel
