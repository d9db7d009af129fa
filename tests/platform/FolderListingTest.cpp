// What the folder dialog reads of a folder: no further than the bound, and saying so.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using Names = std::vector<std::string>;

// A folder of two subfolders and three files.
class FolderListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"f1", "f2"}) ASSERT_TRUE(CreateFolder(temp_ / folder));
    for (const char* file : {"a.txt", "b.txt", "c.txt"}) test::WriteBytes(temp_ / file, "x");
  }

  static bool AllOf(const Names& listed, const Names& made) {
    return std::is_sorted(listed.begin(), listed.end()) && std::all_of(listed.begin(), listed.end(), [&](auto& name) {
             return std::find(made.begin(), made.end(), name) != made.end();
           });
  }

  test::TempFolder temp_;
};

TEST_F(FolderListingTest, ReadsUpToTheBoundAndSaysWhetherMoreIsLeft) {
  const struct {
    std::size_t bound;
    std::size_t listed;
    bool complete;
  } cases[] = {{0, 0, false}, {1, 1, false}, {4, 4, false}, {5, 5, true}, {6, 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bound);
    const FolderListing listing = ListFolder(temp_.path().string(), c.bound);
    EXPECT_EQ(listing.folders.size() + listing.files.size(), c.listed);
    EXPECT_EQ(listing.complete, c.complete);
    EXPECT_TRUE(AllOf(listing.folders, {"f1", "f2"}));
    EXPECT_TRUE(AllOf(listing.files, {"a.txt", "b.txt", "c.txt"}));
  }
}

// 表 ends in the byte of a backslash in Shift-JIS: the folder is listed, not taken as ending in a delimiter.
TEST_F(FolderListingTest, AFolderWhoseNameEndsInABackslashByteIsListed) {
  const std::string table = test::AnsiName(u"\u8868");
  if (table.find('\\') == std::string::npos) GTEST_SKIP() << "the ANSI code page has no such characters";
  const std::string folder = temp_ / table;
  ASSERT_TRUE(CreateFolder(folder));
  test::WriteBytes(folder + PathDelim + "d.txt", "x");
  EXPECT_EQ(ListFolder(folder, 5).files, Names{"d.txt"});
}

TEST_F(FolderListingTest, AFolderThatCannotBeReadIsEmptyAndComplete) {
  const FolderListing listing = ListFolder(temp_ / "missing", 5);
  EXPECT_TRUE(listing.folders.empty());
  EXPECT_TRUE(listing.files.empty());
  EXPECT_TRUE(listing.complete);
}

}  // namespace
}  // namespace ostrel
