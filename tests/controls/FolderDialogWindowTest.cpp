// The folder dialog as it is built from a back-end's parts and what their events do, read through fake parts.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "controls/FolderDialogWindow.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using folder_dialog::Kind;
using folder_dialog::Part;
using folder_dialog::PartSpec;

// Makes nothing; keeps what it was asked to make and do.
class FakeParts : public folder_dialog::Parts {
 public:
  explicit FakeParts(bool network) : network_(network) {}

  bool OffersNetwork() const override { return network_; }
  void Make(const PartSpec& spec) override { made.push_back(spec); }
  void SetText(Part, const std::string& text) override { path = text; }
  std::string Text(Part) const override { return path; }
  void SelectText(Part) override {}
  void Focus(Part) override {}
  void FillFolders(Part, const std::vector<folder_dialog::DirItem>&, int) override {}
  void FillRows(Part part, const std::vector<std::string>&) override {
    if (part == Part::kDriveBox) ++drivesFilled;
  }
  void Select(Part, int) override {}
  int Current(Part) const override { return -1; }
  void ShowNetworkConnections() override { networkShownAt = drivesFilled; }
  bool Confirm(const std::string&) override { return false; }
  void Close(bool ok) override { closed.push_back(ok); }

  std::vector<PartSpec> made;
  std::string path;
  int drivesFilled = 0;
  int networkShownAt = -1;
  std::vector<bool> closed;

 private:
  bool network_;
};

// Each case in a fresh, empty current folder, which the dialog lists on building.
class FolderDialogWindowTest : public ::testing::Test {
 protected:
  test::TempFolder temp_;
  test::CurrentFolderScope here_{temp_.path()};
};

struct Made {
  Part part;
  Kind kind;
  std::string text;
  std::string name;
};

// In tab order, each control named by the label just before it; the buttons after the drive box are named by none.
TEST_F(FolderDialogWindowTest, MakesEachPartInTabOrderNamedByTheLabelBeforeIt) {
  const std::vector<Made> withNetwork = {
      {Part::kPathLabel, Kind::kLabel, "Directory &Name:", ""},
      {Part::kPathEdit, Kind::kPathBox, "", "Directory Name:"},
      {Part::kDirListLabel, Kind::kLabel, "&Directories:", ""},
      {Part::kDirList, Kind::kFolderList, "", "Directories:"},
      {Part::kFileListLabel, Kind::kLabel, "&Files: (*.*)", ""},
      {Part::kFileList, Kind::kFileList, "", "Files: (*.*)"},
      {Part::kDriveLabel, Kind::kLabel, "D&rives:", ""},
      {Part::kDriveBox, Kind::kDriveBox, "", "Drives:"},
      {Part::kNetworkButton, Kind::kButton, "Ne&twork...", ""},
      {Part::kOk, Kind::kOkButton, "", ""},
      {Part::kCancel, Kind::kCancelButton, "", ""},
  };
  for (const bool network : {true, false}) {
    SCOPED_TRACE(network ? "network offered" : "no network");
    FakeParts parts(network);
    folder_dialog::Window window(parts);
    window.Build();
    std::vector<Made> expected = withNetwork;
    if (!network) expected.erase(expected.begin() + 8);
    ASSERT_EQ(parts.made.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const PartSpec& spec = parts.made[i];
      EXPECT_EQ(spec.part, expected[i].part) << i;
      EXPECT_EQ(spec.kind, expected[i].kind) << i;
      EXPECT_EQ(spec.text, expected[i].text) << i;
      EXPECT_EQ(spec.name, expected[i].name) << i;
      EXPECT_EQ(spec.label.has_value(), !expected[i].name.empty()) << i;
      const folder_dialog::Place& place = folder_dialog::PlaceOf(spec.part);
      EXPECT_EQ(spec.place.x, place.x) << i;
      EXPECT_EQ(spec.place.y, place.y) << i;
    }
  }
}

// Cancel ends the dialog without a folder; the network button reads the drives again after the connections.
TEST_F(FolderDialogWindowTest, CancelEndsWithoutAFolderAndNetworkReadsTheDrivesAgain) {
  FakeParts parts(true);
  folder_dialog::Window window(parts);
  window.Build();
  const int filled = parts.drivesFilled;
  window.Pressed(Part::kNetworkButton);
  EXPECT_EQ(parts.networkShownAt, filled);
  EXPECT_EQ(parts.drivesFilled, filled + 1);
  window.Pressed(Part::kCancel);
  EXPECT_EQ(parts.closed, std::vector<bool>{false});
  EXPECT_EQ(window.Chosen(), "");
}

}  // namespace
}  // namespace ostrel
