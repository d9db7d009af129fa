// The folder dialog's behaviour, whatever draws it: what the controller has its view show as the user moves
// about, read through a fake view on a real folder tree.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "controls/FolderDialogController.h"
#include "platform/CurrentFolder.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using folder_dialog::Controller;
using Texts = std::vector<std::string>;

// What the view showed when a folder was about to be read.
struct Reading {
  std::string path;
  int drive;
  std::vector<std::string> fileRows;
  bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& reading, std::ostream* out) {
  *out << reading.path << " on drive " << reading.drive << " with " << reading.fileRows.size() << " files";
}

// Shows nothing; keeps what it was told to show. Its display orders names backwards byte by byte, an order no
// listing has, so that the rows show whose order they follow.
class FakeView : public folder_dialog::View {
 public:
  void ShowPath(const std::string& folder) override {
    path = folder;
    ++shows;
  }
  void FillDirList(const std::vector<folder_dialog::DirItem>& rows, int shown) override {
    dirRows.clear();
    for (const auto& row : rows) dirRows.push_back(row.name + "@" + std::to_string(row.depth));
    shownAt = shown;
  }
  void FillFileList(const std::vector<std::string>& rows) override { fileRows = rows; }
  void FillDrives(const std::vector<std::string>& roots) override { drives = roots; }
  void SelectDrive(int index) override { drive = index; }
  void FocusPath() override {}
  bool Confirm(const std::string& question) override {
    asked.push_back(question);
    return yes;
  }
  void End() override { ended.push_back(controller->Chosen()); }
  void ReadingFolder() override { readings.push_back({path, drive, fileRows}); }
  void SortAsShown(std::vector<std::string>& names) const override {
    std::sort(names.begin(), names.end(), std::greater<>());
  }

  std::string path;
  int shows = 0;
  Texts dirRows;
  int shownAt = -2;
  Texts fileRows;
  Texts drives;
  int drive = -2;
  bool yes = false;
  Texts asked;
  Texts ended;
  std::vector<Reading> readings;
  const Controller* controller = nullptr;
};

// Starts in alpha of a fresh tree: alpha/ {beta/, delta/, Gamma/, a.txt, B.txt}.
class FolderDialogControllerTest : public ::testing::Test {
 protected:
  FolderDialogControllerTest() {
    for (const char* folder : {"alpha", "alpha/beta", "alpha/delta", "alpha/Gamma"}) CreateFolder(At(folder));
    for (const char* file : {"alpha/a.txt", "alpha/B.txt"}) test::WriteBytes(At(file), "x");
    view_.controller = &controller_;
    Controller::EnterStart(At("alpha"));
    controller_.Fill();
  }

  std::string At(std::string relative) const {
    std::replace(relative.begin(), relative.end(), '/', PathDelim);
    return root_ + PathDelim + relative;
  }
  int RowOf(const std::string& name) const {
    const auto row = std::find_if(view_.dirRows.begin(), view_.dirRows.end(),
                                  [&name](const std::string& text) { return text.rfind(name + "@", 0) == 0; });
    return row == view_.dirRows.end() ? -1 : static_cast<int>(row - view_.dirRows.begin());
  }
  // The rows below the folder shown.
  Texts Subfolders() const { return Texts(view_.dirRows.begin() + view_.shownAt + 1, view_.dirRows.end()); }

  test::TempFolder temp_;
  test::CurrentFolderScope here_{temp_.path()};
  std::string root_ = GetCurrentFolder();
  FakeView view_;
  Controller controller_{view_};
};

// The subfolders in the fake display's order, one deeper than the folder shown.
TEST_F(FolderDialogControllerTest, ShowsTheStartFolderItsListsInTheDisplaysOrderAndItsDrive) {
  EXPECT_EQ(GetCurrentFolder(), At("alpha"));
  EXPECT_EQ(view_.path, At("alpha"));
  EXPECT_EQ(controller_.ShownFolder(), At("alpha"));
  const std::string depth = std::to_string(view_.shownAt + 1);
  EXPECT_EQ(view_.dirRows.at(static_cast<std::size_t>(view_.shownAt)), "alpha@" + std::to_string(view_.shownAt));
  EXPECT_EQ(Subfolders(), (Texts{"delta@" + depth, "beta@" + depth, "Gamma@" + depth}));
  EXPECT_EQ(view_.fileRows, (Texts{"a.txt", "B.txt"}));
  EXPECT_EQ(view_.drives, DriveRoots());
  EXPECT_EQ(view_.drive, folder_dialog::DriveOf(At("alpha"), DriveRoots()));
  EXPECT_GE(view_.drive, 0);
}

// A folder that cannot be entered stays shown, its lists read again.
TEST_F(FolderDialogControllerTest, OpeningARowEntersItsFolderOrStays) {
  const struct {
    const char* name;
    const char* open;
    bool removedFirst;
    const char* shown;
    Texts subfolders;
  } cases[] = {{"a subfolder", "beta", false, "alpha/beta", {}},
               {"the folder shown", "alpha", false, "alpha", {"delta", "beta", "Gamma"}},
               {"a removed subfolder", "beta", true, "alpha", {"delta", "Gamma"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SetCurrentFolder(At("alpha")));
    CreateFolder(At("alpha/beta"));
    controller_.Fill();
    const int row = RowOf(c.open);
    if (c.removedFirst) std::filesystem::remove(At(std::string("alpha/") + c.open));

    controller_.OpenDirRow(row);

    EXPECT_EQ(GetCurrentFolder(), At(c.shown));
    EXPECT_EQ(view_.path, At(c.shown));
    Texts names;
    for (const std::string& row : Subfolders()) names.push_back(row.substr(0, row.find('@')));
    EXPECT_EQ(names, c.subfolders);
  }
}

// A back-end may show the dialog while a folder is read (seconds for a crowded one under Wine): by then the path and
// the drive box show the folder, and the lists are still those of the folder before.
TEST_F(FolderDialogControllerTest, AFolderIsReadOnceItsPathAndDriveShowAndBeforeItsLists) {
  const int drive = view_.drive;
  EXPECT_EQ(view_.readings, (std::vector<Reading>{{At("alpha"), drive, {}}}));
  const struct {
    const char* name;
    std::function<void()> move;
  } cases[] = {{"a subfolder opened", [this] { controller_.OpenDirRow(RowOf("beta")); }},
               {"a drive chosen", [this, drive] { controller_.ChooseDrive(drive); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SetCurrentFolder(At("alpha")));
    controller_.Fill();
    view_.readings.clear();
    c.move();
    EXPECT_EQ(view_.readings, (std::vector<Reading>{{GetCurrentFolder(), drive, {"a.txt", "B.txt"}}}));
  }
}

TEST_F(FolderDialogControllerTest, NoRowOpensNothing) {
  const int shows = view_.shows;
  for (const int row : {-1, static_cast<int>(view_.dirRows.size())}) {
    SCOPED_TRACE(row);
    controller_.OpenDirRow(row);
    EXPECT_EQ(view_.shows, shows);
    EXPECT_EQ(GetCurrentFolder(), At("alpha"));
  }
}

// A drive that cannot be entered puts the box back on the drive of the folder shown.
TEST_F(FolderDialogControllerTest, ChoosingADriveEntersItOrPutsTheBoxBack) {
  const int drive = view_.drive;
  for (const int index : {-1, static_cast<int>(view_.drives.size())}) {
    SCOPED_TRACE(index);
    view_.drive = -2;
    controller_.ChooseDrive(index);
    EXPECT_EQ(view_.drive, drive);
    EXPECT_EQ(view_.path, At("alpha"));
  }
  controller_.ChooseDrive(drive);
  EXPECT_EQ(view_.path, GetCurrentFolder());
  EXPECT_EQ(view_.drive, drive);
}

TEST_F(FolderDialogControllerTest, OkEndsWithThePathOnlyForAFolderThatExistsOrOnYes) {
  const struct {
    const char* name;
    const char* path;
    bool yes;
    Texts asked;
    Texts ended;
  } cases[] = {{"existing", "beta", false, {}, {"beta"}},
               {"missing, No", "new", false, {folder_dialog::kCreateQuestion}, {}},
               {"missing, Yes", "new", true, {folder_dialog::kCreateQuestion}, {"new"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view_.yes = c.yes;
    view_.asked.clear();
    view_.ended.clear();
    controller_.Ok(c.path);
    EXPECT_EQ(view_.asked, c.asked);
    EXPECT_EQ(view_.ended, c.ended);
  }
}

TEST_F(FolderDialogControllerTest, EnterInTheDirectoryListOpensItsRowAndElsewhereIsOk) {
  controller_.Enter(folder_dialog::Part::kDirList, RowOf("beta"), "delta");
  EXPECT_EQ(view_.path, At("alpha/beta"));
  EXPECT_TRUE(view_.ended.empty());
  for (const auto part : {folder_dialog::Part::kPathEdit, folder_dialog::Part::kDriveBox, folder_dialog::Part::kOk}) {
    view_.ended.clear();
    controller_.Enter(part, 0, At("alpha/delta"));
    EXPECT_EQ(view_.ended, Texts{At("alpha/delta")});
    EXPECT_EQ(view_.path, At("alpha/beta"));
  }
}

// A path written with "/" in the system's own delimiter.
std::string Native(std::string path) {
  std::replace(path.begin(), path.end(), '/', PathDelim);
  return path;
}

TEST(FolderDialogDriveTest, TheDriveOfAFolderIsTheLongestRootItLiesOn) {
#ifdef _WIN32
  constexpr int kOtherCase = 1;
#else
  constexpr int kOtherCase = -1;
#endif
  const Texts mounts{"/", "/home", "/home/ann/remote"};
  const Texts letters{"C:", "D:"};
  const struct {
    const Texts& drives;
    const char* folder;
    int drive;
  } cases[] = {{mounts, "/home/ann/remote/diary", 2},
               {mounts, "/home/annex", 1},
               {mounts, "/home", 1},
               {mounts, "/homework", 0},
               {mounts, "/", 0},
               {letters, "D:/diary", 1},
               {letters, "D:", 1},
               {letters, "E:/diary", -1},
               {letters, "//server/share", -1},
               {letters, "d:/diary", kOtherCase},
               {{}, "/", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    Texts drives;
    for (const std::string& drive : c.drives) drives.push_back(Native(drive));
    EXPECT_EQ(folder_dialog::DriveOf(Native(c.folder), drives), c.drive);
  }
}

// Both back-ends place their parts by one table: each inside the dialog, none over another.
TEST(FolderDialogPlacesTest, EachPartLiesInsideTheDialogAndClearOfTheOthers) {
  for (const folder_dialog::Place& place : folder_dialog::kPlaces) {
    SCOPED_TRACE(static_cast<int>(place.part));
    EXPECT_GE(place.x, 0);
    EXPECT_GE(place.y, 0);
    EXPECT_LE(place.x + place.width, folder_dialog::kClientWidth);
    EXPECT_LE(place.y + place.height, folder_dialog::kClientHeight);
    for (const folder_dialog::Place& other : folder_dialog::kPlaces) {
      const bool apart = other.x >= place.x + place.width || place.x >= other.x + other.width ||
                         other.y >= place.y + place.height || place.y >= other.y + other.height;
      EXPECT_TRUE(&other == &place || apart) << "over part " << static_cast<int>(other.part);
    }
  }
}

}  // namespace
}  // namespace ostrel
