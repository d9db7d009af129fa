// The folder dialog as the user meets it through the folder selection call, one source for every back-end, worked
// and read by its driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "controls/FolderDialog.h"
#include "controls/SelectDirDlg.h"
#include "platform/FileSystem.h"
#include "tests/controls/driver/FolderDialogDriver.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::ShownWindow;
using Texts = std::vector<std::string>;

const std::string kCreateQuestion = "The specified directory does not exist. Create it?";

// A path written with "/" in the system's own delimiter.
std::string Native(std::string path) {
  std::replace(path.begin(), path.end(), '/', PathDelim);
  return path;
}

// Each search resumes behind the value just put in, so a value that contains the placeholder is
// not expanded again. With "/tmp/t" for {root}, "{root}/alpha" becomes "/tmp/t/alpha" and the next
// search starts at 6. The placeholder must not be empty, since an empty one matches everywhere and
// the loop would not end.
std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

Texts Concat(Texts first, const Texts& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Every test starts in root_, a fresh folder tree, as the process's current folder:
//   alpha/ {beta/, delta/, Gamma/, .hidden/, A.txt, b.txt, .dotfile}, the ones with a dot hidden
class SelectDirDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::current_path(temp_.path());
    // Read back from the process rather than taken from temp_, so that root_ is spelled the way
    // CurrentFolder() reports it in the comparisons.
    root_ = test::CurrentFolder();
    // A parent stands before the folders inside it, as they are made in this order.
    for (const char* folder : {"alpha", "alpha/beta", "alpha/delta", "alpha/Gamma", "alpha/.hidden"}) {
      CreateFolder(At(folder));
    }
    for (const char* file : {"alpha/A.txt", "alpha/b.txt", "alpha/.dotfile"}) test::WriteBytes(At(file), "x");
    // A leading dot hides nothing on Windows, so the entries are marked hidden explicitly.
    for (const char* hidden : {"alpha/.hidden", "alpha/.dotfile"}) test::MakeHidden(At(hidden));
  }
  // Leaves the tree before temp_ is destroyed with the fixture; Windows refuses to delete a
  // process's current folder.
  void TearDown() override { fs::current_path(saved_); }

  std::string At(const std::string& relative) const { return root_ + PathDelim + Native(relative); }
  // The folders from the root down to root_, as the directory list names them.
  Texts RootChain() const {
    // The root is kept with its delimiter, the other parts without. "C:\Temp\t" has its first
    // delimiter at 2 and gives "C:\", then "Temp" from 3 to 7 and "t" from 8 to 9; "/tmp/t" gives
    // "/", "tmp", "t". For the last part find() returns npos, the largest value, and std::min
    // turns it into the length of the text.
    const std::string::size_type firstDelim = root_.find(PathDelim);
    Texts chain{root_.substr(0, firstDelim + 1)};
    for (std::string::size_type start = firstDelim + 1, end; start < root_.size(); start = end + 1) {
      end = std::min(root_.find(PathDelim, start), root_.size());
      chain.push_back(root_.substr(start, end - start));
    }
    return chain;
  }

  fs::path saved_ = fs::current_path();
  test::TempFolder temp_;
  std::string root_;
};

struct StartCase {
  const char* name;
  const char* start;  // written with "/"; {root} stands for the test's folder
  const char* shown;  // relative to the test's folder; empty for the test's folder itself
};

// GoogleTest calls this to show the parameter in its messages; without it a struct like this is
// printed as raw bytes.
void PrintTo(const StartCase& start, std::ostream* out) { *out << '"' << start.start << '"'; }

class SelectDirDlgStart : public SelectDirDlgTest, public ::testing::WithParamInterface<StartCase> {};

// Nothing is chosen here: the one step only reads the path box, and the folder is compared in two
// places, since opening the dialog has to move the process too. A start that cannot be entered is
// expected to end in root_, the process's folder when the call is made. "alpha/beta/../Gamma/" has
// to come out as alpha/Gamma, without the dots and the last delimiter.
TEST_P(SelectDirDlgStart, OpensOnTheFolderTheRulesName) {
  const std::string expected = *GetParam().shown == '\0' ? root_ : At(GetParam().shown);
  std::string shown;
  // The delimiters are converted before root_ goes in, so root_ itself is inserted untouched.
  std::string folder = Replaced(Native(GetParam().start), "{root}", root_);

  const auto run = test::RunSelectDirectory(folder, {[&](ShownWindow dialog) { shown = test::PathBox(dialog); }});

  EXPECT_FALSE(run.chosen);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(test::CurrentFolder(), expected);
}

// A folder that cannot be entered leaves the dialog on the current folder.
INSTANTIATE_TEST_SUITE_P(
    Rules, SelectDirDlgStart,
    ::testing::Values(StartCase{"Empty_TheCurrentFolder", "", ""}, StartCase{"Absolute", "{root}/alpha", "alpha"},
                      StartCase{"Relative", "alpha/beta", "alpha/beta"},
                      StartCase{"DotsAndATrailingDelimiter", "alpha/beta/../Gamma/", "alpha/Gamma"},
                      StartCase{"Missing_TheCurrentFolder", "{root}/missing/deeper", ""},
                      StartCase{"AFile_TheCurrentFolder", "alpha/A.txt", ""}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(SelectDirDlgTest, ListsFoldersFromTheRootThenSortedVisibleSubfoldersAndGreyedFiles) {
  std::string folder = At("alpha");

  const auto run = test::RunSelectDirectory(
      folder, {[&](ShownWindow dialog) {
        // Case is ignored in the order: by character code "Gamma" would stand before "beta".
        EXPECT_EQ(test::DirListTexts(dialog), Concat(RootChain(), {"alpha", "beta", "delta", "Gamma"}));
        EXPECT_EQ(test::SelectedDirItem(dialog), "alpha");
        EXPECT_EQ(test::FileListTexts(dialog), (Texts{"A.txt", "b.txt"}));
      }});

  // The checks sit inside the step, so without this a dialog that never opened would pass.
  EXPECT_TRUE(run.allStepsTaken);
}

struct CrowdedCase {
  const char* name;
  std::size_t entries;
  bool more;
};

void PrintTo(const CrowdedCase& crowded, std::ostream* out) { *out << crowded.entries << " entries"; }

class SelectDirDlgCrowded : public SelectDirDlgTest, public ::testing::WithParamInterface<CrowdedCase> {};

// At the bound the folder is listed whole, beyond it as far as it was read, sorted, the file list starting with
// the note.
TEST_P(SelectDirDlgCrowded, IsListedUpToTheBound) {
  const std::string crowded = At("crowded");
  CreateFolder(crowded);
  // Every hundredth entry is a folder, starting with Folder0, so that both kinds count towards the
  // one bound.
  for (std::size_t i = 0; i < GetParam().entries; ++i) {
    const std::string name = crowded + PathDelim + (i % 100 == 0 ? "Folder" : "file") + std::to_string(i);
    if (i % 100 == 0) {
      CreateFolder(name);
    } else {
      test::WriteBytes(name, "");
    }
  }
  std::string folder = crowded;

  const auto run = test::RunSelectDirectory(folder, {[&](ShownWindow dialog) {
                                              const Texts dirs = test::DirListTexts(dialog);
                                              // Skips the chain down to root_ and the crowded
                                              // folder's own row, leaving the subfolders.
                                              const Texts folders(dirs.begin() + RootChain().size() + 1, dirs.end());
                                              Texts files = test::FileListTexts(dialog);
                                              // front() and erase() below need at least one row.
                                              ASSERT_FALSE(files.empty());
                                              EXPECT_EQ(files.front() == folder_dialog::kMoreNote, GetParam().more);
                                              if (GetParam().more) files.erase(files.begin());
                                              // The note is no entry and has been removed, so both
                                              // cases count the same: at the bound everything is
                                              // listed, one beyond it a single entry is missing.
                                              EXPECT_EQ(folders.size() + files.size(), folder_dialog::kListedEntries);
                                              // Each list has names with one common prefix, so
                                              // plain text order fits whether or not case counts;
                                              // digits compare as text, "file10" before "file2".
                                              EXPECT_TRUE(std::is_sorted(folders.begin(), folders.end()));
                                              EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
                                            }});

  EXPECT_TRUE(run.allStepsTaken);
}

// Taken from the constant, so the cases follow when the bound changes.
INSTANTIATE_TEST_SUITE_P(Bound, SelectDirDlgCrowded,
                         ::testing::Values(CrowdedCase{"AtTheBound", folder_dialog::kListedEntries, false},
                                           CrowdedCase{"BeyondIt", folder_dialog::kListedEntries + 1, true}),
                         [](const ::testing::TestParamInfo<CrowdedCase>& info) {
                           return std::string(info.param.name);
                         });

class SelectDirDlgEnter : public SelectDirDlgTest, public ::testing::WithParamInterface<test::OpenBy> {};

TEST_P(SelectDirDlgEnter, EnteringAFolderMovesTheProcessAndReplacesThePathBox) {
  std::string folder = At("alpha");

  const auto run =
      test::RunSelectDirectory(folder, {[&](ShownWindow dialog) {
                                 // Text the user has typed must give way to the new folder once
                                 // the dialog moves.
                                 test::TypePath(dialog, "typed before moving");
                                 ASSERT_TRUE(test::OpenFolder(dialog, "beta", GetParam()));

                                 EXPECT_EQ(test::CurrentFolder(), At("alpha/beta"));
                                 EXPECT_EQ(test::PathBox(dialog), At("alpha/beta"));
                                 EXPECT_TRUE(test::PathBoxAllSelected(dialog));
                                 // beta has no subfolders, so the list ends with beta itself.
                                 EXPECT_EQ(test::DirListTexts(dialog), Concat(RootChain(), {"alpha", "beta"}));
                                 EXPECT_TRUE(test::IsShown(dialog));

                                 ASSERT_TRUE(test::OpenFolder(dialog, "alpha"));
                                 EXPECT_EQ(test::CurrentFolder(), At("alpha"));
                                 ASSERT_TRUE(test::OpenFolder(dialog, RootChain().front()));
                                 EXPECT_EQ(test::CurrentFolder(), RootChain().front());
                                 EXPECT_EQ(test::PathBox(dialog), RootChain().front());
                                 EXPECT_TRUE(test::IsShown(dialog));
                               }});

  EXPECT_FALSE(run.chosen);
  EXPECT_TRUE(run.allStepsTaken);
  // Ending the dialog without a choice does not take the process back to where it started.
  EXPECT_EQ(test::CurrentFolder(), RootChain().front());
}

INSTANTIATE_TEST_SUITE_P(ByKeyOrMouse, SelectDirDlgEnter,
                         ::testing::Values(test::OpenBy::kEnter, test::OpenBy::kDoubleClick),
                         [](const ::testing::TestParamInfo<test::OpenBy>& info) {
                           // A test name takes letters, digits and underscores, so the way of
                           // opening is given as a word.
                           return std::string(info.param == test::OpenBy::kDoubleClick ? "DoubleClick" : "Enter");
                         });

TEST_F(SelectDirDlgTest, AFolderRemovedWhileShownIsDroppedFromTheList) {
  std::string folder = At("alpha");

  const auto run = test::RunSelectDirectory(
      folder, {[&](ShownWindow dialog) {
        // The list still shows beta after this; opening it fails, and the dialog is expected to
        // stay in alpha and read the folder again. beta is empty, which fs::remove() requires.
        fs::remove(At("alpha/beta"));
        ASSERT_TRUE(test::OpenFolder(dialog, "beta"));

        EXPECT_EQ(test::CurrentFolder(), At("alpha"));
        EXPECT_EQ(test::PathBox(dialog), At("alpha"));
        EXPECT_EQ(test::DirListTexts(dialog), Concat(RootChain(), {"alpha", "delta", "Gamma"}));
        EXPECT_TRUE(test::IsShown(dialog));
      }});

  EXPECT_FALSE(run.chosen);
  EXPECT_TRUE(run.allStepsTaken);
}

struct CancelCase {
  const char* name;
  test::CancelBy by;
};

void PrintTo(const CancelCase& way, std::ostream* out) { *out << way.name; }

class SelectDirDlgCancel : public SelectDirDlgTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(SelectDirDlgCancel, ReturnsFalseAndLeavesTheProcessWhereItWent) {
  // Read inside the step, straight after the cancel, so that a dialog closed later cannot count.
  bool endedByTheUser = false;
  // No folder has this name, so the dialog opens on root_, where alpha is in the list. The odd
  // value also shows that a cancelled call leaves the caller's text alone.
  std::string folder = "stored";

  const auto run = test::RunSelectDirectory(folder, {[&](ShownWindow dialog) {
                                              ASSERT_TRUE(test::OpenFolder(dialog, "alpha"));
                                              test::TypePath(dialog, Native("typed/but/cancelled"));
                                              test::Cancel(dialog, GetParam().by);
                                              endedByTheUser = !test::IsShown(dialog);
                                            }});

  EXPECT_FALSE(run.chosen);
  EXPECT_TRUE(endedByTheUser);
  EXPECT_EQ(folder, "stored");
  // Cancelling drops the typed text, but a move already made stays.
  EXPECT_EQ(test::CurrentFolder(), At("alpha"));
  EXPECT_EQ(run.captions, Texts{"Select Directory"});
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, SelectDirDlgCancel,
                         ::testing::Values(CancelCase{"Cancel", test::CancelBy::kCancelButton},
                                           CancelCase{"Esc", test::CancelBy::kEsc},
                                           CancelCase{"CloseBox", test::CancelBy::kCloseBox}),
                         [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

struct TypedCase {
  const char* name;
  const char* typed;  // written with "/"; null: left as shown; {root} stands for the test's folder
  // Written like typed. Null in the missing-folder cases means that the typed text itself is
  // expected back.
  const char* result;
};

void PrintTo(const TypedCase& typed, std::ostream* out) {
  *out << (typed.typed == nullptr ? "(as shown)" : '"' + std::string(typed.typed) + '"');
}

class SelectDirDlgExisting : public SelectDirDlgTest, public ::testing::WithParamInterface<TypedCase> {};

// Enter in the path box counts as OK. The single caption shows that no question came up, as the
// folders exist. "beta" is relative to alpha, where the dialog has moved the process, and is
// returned as typed, not made absolute.
TEST_P(SelectDirDlgExisting, OkReturnsThePathBoxTextUnasked) {
  std::string folder = At("alpha");

  const auto run =
      test::RunSelectDirectory(folder, {[&](ShownWindow dialog) {
                                 if (GetParam().typed != nullptr) {
                                   test::TypePath(dialog, Replaced(Native(GetParam().typed), "{root}", root_));
                                 }
                                 test::PressEnterInPathBox(dialog);
                               }});

  EXPECT_TRUE(run.chosen);
  EXPECT_EQ(folder, Replaced(Native(GetParam().result), "{root}", root_));
  EXPECT_EQ(run.captions, Texts{"Select Directory"});
}

std::vector<TypedCase> ExistingCases() {
  std::vector<TypedCase> cases = {
      {"AsShown", nullptr, "{root}/alpha"},
      {"Relative", "beta", "beta"},
      {"TrailingDelimiterKept", "beta/", "beta/"},
      {"Absolute", "{root}/alpha/Gamma", "{root}/alpha/Gamma"},
  };
#ifdef _WIN32
  // Windows takes a name without the spaces and dots that end it: the text that names the folder is the result.
  cases.insert(cases.end(), {
                                {"TrailingSpaceDropped", "beta ", "beta"},
                                {"TrailingDotsAndSpacesDropped", "{root}/alpha/beta. .", "{root}/alpha/beta"},
                            });
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Typed, SelectDirDlgExisting, ::testing::ValuesIn(ExistingCases()),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

class SelectDirDlgMissing : public SelectDirDlgTest, public ::testing::WithParamInterface<TypedCase> {};

// The dialog only asks; creating the folders is the caller's work after OK.
TEST_P(SelectDirDlgMissing, OkAsksAndOnlyYesEndsTheDialog) {
  const std::string typed = Replaced(Native(GetParam().typed), "{root}", root_);
  bool openAfterNo = false;
  bool asked = false;
  std::string folder = "stored";

  // The steps interleave: the first OK brings up a question that is answered No and the dialog has
  // to stay open, then the second OK brings up another, answered Yes, which ends it. openAfterNo
  // is read between the two clicks, so a dialog that closed on No is caught.
  const auto run = test::RunSelectDirectory(folder, {[&](ShownWindow dialog) {
                                                       test::TypePath(dialog, typed);
                                                       test::ClickOk(dialog);
                                                       openAfterNo = test::IsShown(dialog);
                                                       test::ClickOk(dialog);
                                                     },
                                                     [&](ShownWindow box) {
                                                       asked = test::BoxAsks(box, kCreateQuestion);
                                                       test::Answer(box, false);
                                                     },
                                                     [](ShownWindow box) { test::Answer(box, true); }});

  EXPECT_TRUE(run.chosen);
  EXPECT_TRUE(run.allStepsTaken);
  EXPECT_EQ(run.captions, (Texts{"Select Directory", "Confirm", "Confirm"}));
  EXPECT_TRUE(asked);
  EXPECT_TRUE(openAfterNo);
  EXPECT_EQ(folder, GetParam().result == nullptr ? typed : Replaced(Native(GetParam().result), "{root}", root_));
  // Even after Yes nothing has been created.
  EXPECT_FALSE(FolderExists(At("new")));
}

// A trailing space is dropped where the system would drop it making the folder, and kept where names hold it.
#ifdef _WIN32
constexpr char kNewWithTrailingSpace[] = "{root}/new";
// The space is dropped from the last name, while the delimiter after it stays.
constexpr char kNewWithTrailingSpaceBeforeTheDelimiter[] = "{root}/new/";
#else
constexpr char kNewWithTrailingSpace[] = "{root}/new ";
constexpr char kNewWithTrailingSpaceBeforeTheDelimiter[] = "{root}/new /";
#endif

// Only a result that differs by system is spelled out; the null rows expect the typed text. The
// empty text names no folder, so it is asked about like a missing one.
INSTANTIATE_TEST_SUITE_P(Typed, SelectDirDlgMissing,
                         ::testing::Values(TypedCase{"NestedAbsolute", "{root}/new/one/two", nullptr},
                                           TypedCase{"NestedRelative", "new/one", nullptr},
                                           TypedCase{"Empty", "", nullptr},
                                           TypedCase{"TrailingSpace", "{root}/new ", kNewWithTrailingSpace},
                                           TypedCase{"TrailingSpaceBeforeTheDelimiter", "{root}/new /",
                                                     kNewWithTrailingSpaceBeforeTheDelimiter}),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
