#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/FolderCreation.h"
#include "support/ErrorText.h"
#include "support/TestFiles.h"

namespace ostrel {
namespace {

constexpr char kUnable[] = "Unable to create directory";

std::string Join(const std::string& folder, const std::string& name) { return folder + PathDelim + name; }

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

TEST(ForceDirectoriesTest, RelativePathsClimbToAnEmptyParent) {
  const test::TempFolder temp;
  const std::string previous = GetCurrentFolder();
  ASSERT_TRUE(SetCurrentFolder(temp.path().string()));
  ASSERT_TRUE(CreateFolder("existing"));
  EXPECT_EQ(test::ErrorText([] { ForceDirectories(Join("existing", "inner")); }), "(no error)");
  EXPECT_TRUE(FolderExists(Join("existing", "inner")));
  EXPECT_EQ(test::ErrorText([] { ForceDirectories(Join("missing", "inner")); }), kUnable);
  EXPECT_FALSE(FolderExists("missing"));
  ASSERT_TRUE(SetCurrentFolder(previous));
}

}  // namespace
}  // namespace ostrel
