#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "support/ErrorText.h"
#include "support/TestFiles.h"

namespace ostrel {
namespace {

std::string Join(const std::string& folder, const std::string& name) { return folder + PathDelim + name; }

class FileSystemTest : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return Join(temp_.path().string(), name); }
  test::TempFolder temp_;
};

TEST_F(FileSystemTest, FileAgeFindsFilesOnly) {
  test::WriteBytes(Path("05032026.osl"), "x");
  ASSERT_TRUE(CreateFolder(Path("06032026.osl")));
  EXPECT_TRUE(FileAge(Path("05032026.osl")).has_value());
  EXPECT_FALSE(FileAge(Path("06032026.osl")).has_value());
  EXPECT_FALSE(FileAge(Path("07032026.osl")).has_value());
  EXPECT_FALSE(FileAge("").has_value());
}

TEST_F(FileSystemTest, WildcardsInTheNameMatchFolderEntries) {
  test::WriteBytes(Path("05032026.osl"), "x");
  EXPECT_TRUE(FileAge(Path("0?032026.osl")).has_value());
  EXPECT_TRUE(FileAge(Path("05*.osl")).has_value());
  EXPECT_FALSE(FileAge(Path("06*")).has_value());
  EXPECT_FALSE(FileAge(Path("0?032026.os")).has_value());
}

TEST_F(FileSystemTest, WildcardMatchingAFolderFirstCountsAsAbsent) {
  ASSERT_TRUE(CreateFolder(Path("sub")));
  EXPECT_FALSE(FileAge(Path("s?b")).has_value());
}

TEST_F(FileSystemTest, ReadGivesEveryByteAsItIs) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += bytes;
  test::WriteBytes(Path("all"), bytes);
  test::WriteBytes(Path("empty"), "");
  EXPECT_EQ(ReadFileNoSharing(Path("all")), bytes);
  EXPECT_EQ(ReadFileNoSharing(Path("empty")), "");
}

TEST_F(FileSystemTest, ReadFailureNamesThePathAsPassed) {
  const std::string missing = Path("missing.osl");
  EXPECT_EQ(test::ErrorText([&] { ReadFileNoSharing(missing); }), "Cannot open file " + missing);
  ASSERT_TRUE(CreateFolder(Path("folder.osl")));
  EXPECT_EQ(test::ErrorText([&] { ReadFileNoSharing(Path("folder.osl")); }),
            "Cannot open file " + Path("folder.osl"));
}

TEST_F(FileSystemTest, CurrentFolderCanBeSetAndRead) {
  const std::string previous = GetCurrentFolder();
  ASSERT_TRUE(SetCurrentFolder(temp_.path().string()));
  test::WriteBytes("here.osl", "x");
  EXPECT_TRUE(FileAge(Path("here.osl")).has_value());
  EXPECT_TRUE(FolderExists(GetCurrentFolder()));
  EXPECT_FALSE(SetCurrentFolder(Path("missing")));
  ASSERT_TRUE(SetCurrentFolder(previous));
  EXPECT_EQ(GetCurrentFolder(), previous);
}

TEST_F(FileSystemTest, CreateFolderNeedsItsParent) {
  EXPECT_FALSE(CreateFolder(Join(Path("missing"), "child")));
  EXPECT_TRUE(CreateFolder(Path("child")));
  EXPECT_FALSE(CreateFolder(Path("child")));
  EXPECT_TRUE(FolderExists(Path("child")));
}

}  // namespace
}  // namespace ostrel
