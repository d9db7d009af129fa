#include "controls/FolderDialogController.h"

#include "platform/CurrentFolder.h"
#include "platform/Errors.h"
#include "platform/FolderCreation.h"
#include "platform/FolderListing.h"

namespace ostrel::folder_dialog {

void View::ReadingFolder() {}

void View::SortAsShown(std::vector<std::string>&) const {}

void Controller::EnterStart(const std::string& start) { EnterStartFolder(start); }

void Controller::Fill() {
  RefillDrives();
  ShowCurrentFolder();
}

// A folder that cannot be entered (removed, no permission) stays where it is; the lists are read again so that what
// has gone disappears from them. One that no name reaches says so.
void Controller::OpenDirRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= dirPaths_.size()) return;
  const std::string& path = dirPaths_[static_cast<std::size_t>(row)];
  if (path.empty()) throw Exception(kNoNameForTheFolder);
  if (SetCurrentFolder(path)) {
    ShowCurrentFolder();
  } else {
    ShowFolder(shown_);
  }
}

// A drive that cannot be entered leaves the box on the drive of the folder shown.
void Controller::ChooseDrive(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < drives_.size() &&
      SetCurrentFolder(drives_[static_cast<std::size_t>(index)])) {
    ShowCurrentFolder();
  } else {
    view_.SelectDrive(DriveOf(shown_, drives_));
  }
}

void Controller::RefillDrives() {
  drives_ = DriveRoots();
  view_.FillDrives(drives_);
  view_.SelectDrive(DriveOf(shown_, drives_));
}

void Controller::Shown() { view_.FocusPath(); }

// The folder chosen is the one the system makes of the text: a name it would not keep names no folder.
void Controller::Ok(const std::string& path) {
  const std::string folder = FolderAsMade(path);
  if (!OkEndsDialog(folder, [this](const std::string& question) { return view_.Confirm(question); })) return;
  chosen_ = folder;
  view_.End();
}

void Controller::Enter(Part focused, int dirRow, const std::string& path) {
  if (focused == Part::kDirList) {
    OpenDirRow(dirRow);
  } else {
    Ok(path);
  }
}

void Controller::ShowCurrentFolder() {
  const std::string current = GetCurrentFolder();
  // The current folder was removed under us: keep to the folder last shown, whatever is left of it.
  ShowFolder(current.empty() ? shown_ : current);
}

void Controller::ShowFolder(const std::string& folder) {
  shown_ = folder;
  view_.ShowPath(folder);
  view_.SelectDrive(DriveOf(folder, drives_));
  view_.ReadingFolder();
  FolderListing listing = ListedFolder(folder);
  view_.SortAsShown(listing.folders);
  view_.SortAsShown(listing.files);
  DirList list{{}, -1};
  if (!folder.empty()) {
    list = DirListOf(RootOf(folder), folder, listing.folders);
    AddForeignFolders(list, listing.foreignFolders);
  }
  dirPaths_.clear();
  for (const DirItem& item : list.items) dirPaths_.push_back(item.path);
  view_.FillDirList(list.items, list.shownAt);
  view_.FillFileList(FileRows(listing));
}

}  // namespace ostrel::folder_dialog
