// The folder dialog's rule, whatever draws it: what its directory list holds, and when OK ends it.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "controls/FolderDialog.h"
#include "platform/FileSystem.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using folder_dialog::DirItem;

// A path written with "/" in the system's own delimiter.
std::string Native(std::string path) {
  // The characters are taken by reference, so the by-value copy is rewritten in place and the
  // caller's string stays as it was. Where the system's delimiter is already "/", the text comes
  // back unchanged.
  for (char& c : path) c = c == '/' ? PathDelim : c;
  return path;
}

// Flattens each row to one string of text, "@", depth and " open" if it is open, so a single
// vector comparison checks order, depth and open state together. A row with an empty path at depth
// 2 becomes just "@2".
std::vector<std::string> Texts(const folder_dialog::DirList& list, bool paths) {
  std::vector<std::string> texts;
  for (const DirItem& item : list.items) {
    texts.push_back((paths ? item.path : item.name) + "@" + std::to_string(item.depth) + (item.open ? " open" : ""));
  }
  return texts;
}

TEST(FolderDialogTest, TheDirectoryListIsTheChainFromTheRootThenTheSubfolders) {
  const std::string root = Native("R:/");
  // The path gives three open rows at depths 0, 1 and 2, and the subfolders go one level below the
  // last of them, at depth 3. "may" is passed before "june" to show that the given order is kept,
  // not sorted.
  const auto list = folder_dialog::DirListOf(root, Native("R:/diary/2026"), {"may", "june"});
  EXPECT_EQ(Texts(list, false),
            (std::vector<std::string>{root + "@0 open", "diary@1 open", "2026@2 open", "may@3", "june@3"}));
  // The root already ends in a delimiter, so its child is "R:/diary" with one delimiter, while
  // deeper levels need one added.
  EXPECT_EQ(Texts(list, true),
            (std::vector<std::string>{root + "@0 open", Native("R:/diary@1 open"), Native("R:/diary/2026@2 open"),
                                      Native("R:/diary/2026/may@3"), Native("R:/diary/2026/june@3")}));
  // The index of the row for the folder itself, "2026", which is the last of the chain and not the
  // last of the list.
  EXPECT_EQ(list.shownAt, 2);
}

TEST(FolderDialogTest, AtTheRootTheSubfoldersFollowIt) {
  const std::string root = Native("R:/");
  // With the folder equal to the root, the chain is a single row: the delimiter at the end of the
  // root must not yield a second row with an empty name.
  const auto list = folder_dialog::DirListOf(root, root, {"diary"});
  EXPECT_EQ(Texts(list, true), (std::vector<std::string>{root + "@0 open", Native("R:/diary@1")}));
  EXPECT_EQ(list.shownAt, 0);
}

// In Shift-JIS the second bytes of 予, 表, ソ, 十 and 能 are backslashes: each name stays whole.
TEST(FolderDialogTest, ADoubleByteNameEndingInABackslashByteStaysOneFolder) {
  const std::string diary = test::AnsiName(u"\u4E88\u5B9A\u8868");  // 予定表
  const std::string year = test::AnsiName(u"\u30BD\u5341");         // ソ十
  const std::string month = test::AnsiName(u"\u80FD");              // 能
  // The search is over raw bytes. Without a backslash byte inside the name, the case would pass
  // even for a plain bytewise split, so it is skipped.
  if (diary.find('\\') == std::string::npos) GTEST_SKIP() << "the ANSI code page has no such characters";
  const std::string root = "C:\\";
  // After the diary name two backslash bytes stand side by side: the second half of its last
  // character, then the real delimiter. Only the latter may split the path.
  const auto list = folder_dialog::DirListOf(root, root + diary + "\\" + year, {month});
  EXPECT_EQ(Texts(list, false),
            (std::vector<std::string>{root + "@0 open", diary + "@1 open", year + "@2 open", month + "@3"}));
  EXPECT_EQ(Texts(list, true), (std::vector<std::string>{root + "@0 open", root + diary + "@1 open",
                                                         root + diary + "\\" + year + "@2 open",
                                                         root + diary + "\\" + year + "\\" + month + "@3"}));
  // With no subfolders the last row is the folder itself. The final byte of its path looks like a
  // trailing delimiter but belongs to the character, so it must not be trimmed.
  EXPECT_EQ(folder_dialog::DirListOf(root, root + diary, {}).items.back().path, root + diary);
}

// A folder whose own name the system's calls cannot take shows that name and is entered by its short name, or by
// none: its row then has no path, and opening it says why.
TEST(FolderDialogTest, FoldersOfForeignNamesFollowTheSubfoldersByTheirShortNames) {
  const std::string root = Native("R:/");
  auto list = folder_dialog::DirListOf(root, Native("R:/diary"), {"may"});
  // Each pair is the folder's own name, then its short name. The rows are appended to the finished
  // list, at the depth of the ordinary subfolders.
  folder_dialog::AddForeignFolders(list,
                                   {{"\u0414\u043D\u0435\u0432\u043D\u0438\u043A", "____~WZ3"}, {"\u65E5\u8A18", ""}});
  EXPECT_EQ(Texts(list, true),
            (std::vector<std::string>{root + "@0 open", Native("R:/diary@1 open"), Native("R:/diary/may@2"),
                                      Native("R:/diary/____~WZ3@2"), "@2"}));
  EXPECT_EQ(list.items[3].ownName, "\u0414\u043D\u0435\u0432\u043D\u0438\u043A");
  EXPECT_EQ(list.items[4].ownName, "\u65E5\u8A18");
  // Still the row of "diary": appending at the end leaves the earlier indexes valid.
  EXPECT_EQ(list.shownAt, 1);
}

TEST(FolderDialogTest, AScreenReaderNamesEachControlByItsLabelAndTellsOpenFoldersFromSubfolders) {
  EXPECT_EQ(folder_dialog::LabelName(folder_dialog::kPathLabel), "Directory Name:");
  EXPECT_EQ(folder_dialog::LabelName(folder_dialog::kDirListLabel), "Directories:");
  EXPECT_EQ(folder_dialog::LabelName(folder_dialog::kFileListLabel), "Files: (*.*)");
  EXPECT_EQ(folder_dialog::LabelName(folder_dialog::kDriveLabel), "Drives:");
  // A doubled ampersand stands for one literal ampersand, while a single one only marks the access
  // key and is dropped.
  EXPECT_EQ(folder_dialog::LabelName("Fish && &Chips"), "Fish & Chips");
  const auto list = folder_dialog::DirListOf(Native("R:/"), Native("R:/diary"), {"may"});
  std::vector<std::string> spoken;
  for (const DirItem& item : list.items) spoken.push_back(folder_dialog::SpokenDirItem(item));
  // The spoken text is built from the row's name, not its path, so "diary" is read without the
  // root in front of it.
  EXPECT_EQ(spoken, (std::vector<std::string>{Native("R:/") + ", open folder", "diary, open folder", "may, folder"}));
}

TEST(FolderDialogTest, TheFileListStartsWithTheNoteOnlyWhenTheFolderHoldsMore) {
  EXPECT_EQ(folder_dialog::FileRows({{"f"}, {"a.txt", "b.txt"}, true, {}}),
            (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(folder_dialog::FileRows({{"f"}, {"a.txt", "b.txt"}, false, {}}),
            (std::vector<std::string>{"(not all entries listed)", "a.txt", "b.txt"}));
  // The note does not depend on there being files: an incomplete listing with none still gives one
  // row.
  EXPECT_EQ(folder_dialog::FileRows({{}, {}, false, {}}), std::vector<std::string>{"(not all entries listed)"});
}

// Beside the bound: a folder of exactly as many entries as the dialog reads is listed whole, one more is not.
TEST(FolderDialogTest, ReadsAFolderUpToTheBound) {
  const struct {
    const char* name;
    std::size_t entries;
    bool complete;
  } cases[] = {{"at the bound", folder_dialog::kListedEntries, true},
               {"beyond it", folder_dialog::kListedEntries + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder temp;
    CreateFolder(temp / "sub");
    // Counting starts at 1 because "sub" is already one entry, so the folder holds exactly the
    // number of entries the case asks for. Folders and files share one bound.
    for (std::size_t i = 1; i < c.entries; ++i) test::WriteBytes(temp / ("file" + std::to_string(i)), "");
    const FolderListing listing = folder_dialog::ListedFolder(temp.path().string());
    // The same total is expected in both cases, since reading stops at the bound. Only the sum is
    // checked, so it does not matter which entry is left out beyond it.
    EXPECT_EQ(listing.folders.size() + listing.files.size(), folder_dialog::kListedEntries);
    EXPECT_EQ(listing.complete, c.complete);
    EXPECT_EQ(folder_dialog::FileRows(listing).front() == folder_dialog::kMoreNote, !c.complete);
  }
}

TEST(FolderDialogTest, OkAsksOnlyForAMissingFolderAndEndsOnlyOnYes) {
  test::TempFolder temp;
  const std::string existing = temp.path().string();
  std::vector<std::string> asked;
  // Builds a confirmation callback with a fixed reply. The question log is shared by reference
  // among all callbacks, while the reply is copied, because the parameter is gone by the time the
  // callback runs.
  const auto answer = [&asked](bool yes) {
    return [&asked, yes](const std::string& question) {
      asked.push_back(question);
      return yes;
    };
  };
  // The callback would say no, so a true result together with an empty log shows that an existing
  // folder ends the dialog without asking.
  EXPECT_TRUE(folder_dialog::OkEndsDialog(existing, answer(false)));
  EXPECT_TRUE(asked.empty());
  const std::string missing = existing + PathDelim + "missing";
  EXPECT_FALSE(folder_dialog::OkEndsDialog(missing, answer(false)));
  EXPECT_TRUE(folder_dialog::OkEndsDialog(missing, answer(true)));
  // An empty path counts as a missing folder, so it is asked about too.
  EXPECT_FALSE(folder_dialog::OkEndsDialog("", answer(false)));
  // Three questions for the refused, the accepted and the empty path, and none for the existing
  // folder.
  EXPECT_EQ(asked, std::vector<std::string>(3, "The specified directory does not exist. Create it?"));
}

}  // namespace
}  // namespace ostrel
