#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/FolderCreation.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using test::Join;

constexpr char kUnable[] = "Unable to create directory";

TEST(ForceDirectoriesTest, CreatesMissingParentsFirst) {
  const test::TempFolder temp;
  const std::string deepest = Join(Join(Join(temp.path().string(), "a"), "b"), "c");
  ForceDirectories(deepest);
  EXPECT_TRUE(FolderExists(deepest));
  ForceDirectories(deepest);  // an existing folder is no error
}

TEST(ForceDirectoriesTest, OneTrailingDelimiterIsOnlyForTheWork) {
  const test::TempFolder temp;
  const std::string folder = Join(temp.path().string(), "new");
  ForceDirectories(folder + PathDelim);
  EXPECT_TRUE(FolderExists(folder));
}

TEST(ForceDirectoriesTest, EmptyTextIsAnError) {
  EXPECT_EQ(test::ErrorText([] { ForceDirectories(""); }), kUnable);
}

TEST(ForceDirectoriesTest, AFolderThatCouldNotBeMadeIsAnError) {
  const test::TempFolder temp;
  const std::string file = Join(temp.path().string(), "file");
  test::WriteBytes(file, "x");
  EXPECT_EQ(test::ErrorText([&] { ForceDirectories(Join(Join(file, "sub"), "deeper")); }), kUnable);
}

// Every folder below root, relative to it and written with "/".
std::set<std::string> FoldersBelow(const std::filesystem::path& root);

// In Shift-JIS 予 and 表 end in the byte of a backslash: the climb, the trailing cut and the check take each name
// whole, so the folders are made and no error is raised; the system's limits count characters, not bytes.
TEST(ForceDirectoriesTest, DoubleByteNamesWithABackslashByteAreMadeWhole) {
  const std::string diary = test::AnsiName(u"\u4E88\u5B9A\u8868");                    // 予定表
  const std::string fresh = test::AnsiName(u"\u65B0\u3057\u3044\u4E88\u5B9A\u8868");  // 新しい予定表
  if (diary.find('\\') == std::string::npos) GTEST_SKIP() << "the ANSI code page has no such characters";
  const test::TempFolder temp;
  const std::string nested = Join(Join(temp.path().string(), diary), fresh);
  for (const std::string& typed : {nested, nested + PathDelim}) {
    SCOPED_TRACE(typed);
    ForceDirectories(typed);
    EXPECT_TRUE(FolderExists(nested));
  }
  // 150 characters below the temporary folder in 285 bytes: more bytes than the system's limit, fewer characters.
  std::string deep = temp.path().string();
  for (int depth = 0; depth < 15; ++depth) deep = Join(deep, diary + diary + diary);
  ForceDirectories(deep);
  EXPECT_TRUE(FolderExists(deep));
}

// Typed into the Settings box, a path of tens of thousands of characters once left thousands of nested folders
// behind before it failed. A path too long as a whole, or with a name too long, fails before anything is made.
TEST(ForceDirectoriesTest, PathTheSystemCannotHoldIsRefusedBeforeAnythingIsMade) {
  const test::TempFolder temp;
  std::string deep = temp.path().string();
  while (deep.size() < 32766) deep = Join(deep, "ab");
  const std::string longName = Join(Join(temp.path().string(), "first"), std::string(256, 'n'));
  for (const std::string& path : {deep, longName, deep + std::string(50000, 'x')}) {
    SCOPED_TRACE(path.size());
    EXPECT_EQ(test::ErrorText([&] { ForceDirectories(path); }), kUnable);
    EXPECT_EQ(FoldersBelow(temp.path()), std::set<std::string>());
  }
}

// Folder texts are written with "/" here and given to the system with its own delimiter.
std::string Native(std::string path) {
  for (char& c : path) {
    if (c == '/') c = PathDelim;
  }
  return path;
}

// Every folder below root, relative to it and written with "/".
std::set<std::string> FoldersBelow(const std::filesystem::path& root) {
  std::set<std::string> folders;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    folders.insert(entry.path().lexically_relative(root).generic_string());
  }
  return folders;
}

struct ClimbCase {
  const char* label;
  const char* path;  // relative to a current folder that holds "existing"
  const char* error;
  std::set<std::string> folders;  // what is there afterwards
};

void PrintTo(const ClimbCase& c, std::ostream* out) { *out << c.label; }

class ForceDirectoriesClimbTest : public testing::TestWithParam<ClimbCase> {};

TEST_P(ForceDirectoriesClimbTest, StopsWhereTheTreeEnds) {
  const ClimbCase& c = GetParam();
  const test::TempFolder temp;
  const test::CurrentFolderScope here(temp.path());
  ASSERT_TRUE(CreateFolder("existing"));
  EXPECT_EQ(test::ErrorText([&] { ForceDirectories(Native(c.path)); }), c.error);
  EXPECT_EQ(FoldersBelow(temp.path()), c.folders);
}

// A relative path climbs to an empty parent, which is an error, unless its first folder exists. On
// Windows the climb stops before a folder shorter than three characters, as before a drive ("C:");
// a first folder that short is never made there, so after the final check both end the same way.
// The top of the tree is taken as there and nothing is made for it: "/" is the root (of the current
// drive, on Windows), and on Windows a drive with or without its backslash.
std::vector<ClimbCase> ClimbCases() {
  std::vector<ClimbCase> cases = {
      {"existingFirst", "existing/inner", "(no error)", {"existing", "existing/inner"}},
      {"missingFirst", "missing/inner", kUnable, {"existing"}},
      {"twoCharacterFirst", "ab/inner", kUnable, {"existing"}},
      {"oneCharacterAlone", "a", kUnable, {"existing"}},
      {"root", "/", "(no error)", {"existing"}},
      {"rootTwice", "//", "(no error)", {"existing"}},
  };
#ifdef _WIN32
  cases.insert(cases.end(), {
                                {"drive", "C:", "(no error)", {"existing"}},
                                {"driveRoot", "C:/", "(no error)", {"existing"}},
                                {"driveRelative", "C:made", "(no error)", {"existing", "made"}},
                            });
#endif
  return cases;
}

struct MadeCase {
  const char* typed;  // written with "/"
  const char* made;   // on Windows; Linux keeps every text as typed
};

// Windows drops the spaces and dots that end a folder's last name; nothing else of the text changes.
TEST(FolderAsMadeTest, DropsWhatTheSystemDropsFromTheLastNameOnly) {
  const MadeCase cases[] = {
      {"C:/diary ", "C:/diary"},
      {"C:/diary.", "C:/diary"},
      {"C:/diary . .", "C:/diary"},
      {"C:/diary /", "C:/diary/"},
      {"diary. ", "diary"},
      {"C:diary ", "C:diary"},
      {"C:/a b/c.d", "C:/a b/c.d"},
      {"C:/a /b", "C:/a /b"},
      {"C:/diary/..", "C:/diary/.."},
      {"C:/diary/. ", "C:/diary/. "},
      {"C:/", "C:/"},
      {"", ""},
  };
  for (const MadeCase& c : cases) {
    SCOPED_TRACE(c.typed);
#ifdef _WIN32
    EXPECT_EQ(FolderAsMade(Native(c.typed)), Native(c.made));
#else
    EXPECT_EQ(FolderAsMade(Native(c.typed)), Native(c.typed));
#endif
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, ForceDirectoriesClimbTest, testing::ValuesIn(ClimbCases()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace ostrel
