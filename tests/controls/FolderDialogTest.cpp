// The folder dialog's rule, whatever draws it: what its directory list holds, and when OK ends it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/FolderDialog.h"
#include "platform/FileSystem.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using folder_dialog::DirItem;

// A path written with "/" in the system's own delimiter.
std::string Native(std::string path) {
  for (char& c : path) c = c == '/' ? PathDelim : c;
  return path;
}

std::vector<std::string> Texts(const folder_dialog::DirList& list, bool paths) {
  std::vector<std::string> texts;
  for (const DirItem& item : list.items) {
    texts.push_back((paths ? item.path : item.name) + "@" + std::to_string(item.depth));
  }
  return texts;
}

TEST(FolderDialogTest, TheDirectoryListIsTheChainFromTheRootThenTheSubfolders) {
  const std::string root = Native("R:/");
  const auto list = folder_dialog::DirListOf(root, Native("R:/diary/2026"), {"may", "june"});
  EXPECT_EQ(Texts(list, false), (std::vector<std::string>{root + "@0", "diary@1", "2026@2", "may@3", "june@3"}));
  EXPECT_EQ(Texts(list, true),
            (std::vector<std::string>{root + "@0", Native("R:/diary@1"), Native("R:/diary/2026@2"),
                                      Native("R:/diary/2026/may@3"), Native("R:/diary/2026/june@3")}));
  EXPECT_EQ(list.shownAt, 2);
}

TEST(FolderDialogTest, AtTheRootTheSubfoldersFollowIt) {
  const std::string root = Native("R:/");
  const auto list = folder_dialog::DirListOf(root, root, {"diary"});
  EXPECT_EQ(Texts(list, true), (std::vector<std::string>{root + "@0", Native("R:/diary@1")}));
  EXPECT_EQ(list.shownAt, 0);
}

TEST(FolderDialogTest, OkAsksOnlyForAMissingFolderAndEndsOnlyOnYes) {
  test::TempFolder temp;
  const std::string existing = temp.path().string();
  std::vector<std::string> asked;
  const auto answer = [&asked](bool yes) {
    return [&asked, yes](const std::string& question) {
      asked.push_back(question);
      return yes;
    };
  };
  EXPECT_TRUE(folder_dialog::OkEndsDialog(existing, answer(false)));
  EXPECT_TRUE(asked.empty());
  const std::string missing = existing + PathDelim + "missing";
  EXPECT_FALSE(folder_dialog::OkEndsDialog(missing, answer(false)));
  EXPECT_TRUE(folder_dialog::OkEndsDialog(missing, answer(true)));
  EXPECT_FALSE(folder_dialog::OkEndsDialog("", answer(false)));
  EXPECT_EQ(asked, std::vector<std::string>(3, "The specified directory does not exist. Create it?"));
}

}  // namespace
}  // namespace ostrel
