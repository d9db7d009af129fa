#pragma once

#include <string>
#include <vector>

#include "controls/FolderDialog.h"

namespace ostrel::folder_dialog {

// What the controller has a back-end show; each call replaces what the part showed before.
class View {
 public:
  virtual ~View() = default;
  // The path box shows folder, all of it selected.
  virtual void ShowPath(const std::string& folder) = 0;
  // Name and depth of each row; the row of the folder shown is selected (-1: none).
  virtual void FillDirList(const std::vector<DirItem>& rows, int shownAt) = 0;
  virtual void FillFileList(const std::vector<std::string>& rows) = 0;
  virtual void FillDrives(const std::vector<std::string>& drives) = 0;
  // -1 for none.
  virtual void SelectDrive(int index) = 0;
  // The path box takes the focus, all of it selected.
  virtual void FocusPath() = 0;
  // Asks the user; true on Yes.
  virtual bool Confirm(const std::string& question) = 0;
  // Ends the dialog with OK; the folder chosen is the controller's.
  virtual void End() = 0;
  // The path and drive boxes show the folder whose lists are read next, which may take a while (under Wine the first
  // entry of a folder costs a read of all of it): the back-end may show what it has meanwhile.
  virtual void ReadingFolder();
  // The names as the display orders them; the listing's order unless the display reads names otherwise.
  virtual void SortAsShown(std::vector<std::string>& names) const;
};

// The folder dialog's behaviour, whatever draws it. The folder it shows is always the process's current folder:
// every change of folder moves the process there, and nothing moves it back.
class Controller {
 public:
  explicit Controller(View& view) : view_(view) {}

  // Moves the process to the start folder (see EnterStartFolder); before the dialog shows, as it may throw.
  static void EnterStart(const std::string& start);
  // Fills the drive box and shows the current folder.
  void Fill();
  // The dialog shows: the user starts in the path box.
  void Shown();
  // Enters the folder of the directory list's row.
  void OpenDirRow(int row);
  // Enters the drive box's entry.
  void ChooseDrive(int index);
  // Reads the drives again (a network drive connected), keeping the folder shown.
  void RefillDrives();
  // OK with the path box's text, taken as the system names the folder it makes of it (see FolderAsMade).
  void Ok(const std::string& path);
  // Enter: in the directory list it opens the row there, as a double-click does; anywhere else it is OK.
  void Enter(Part focused, int dirRow, const std::string& path);

  const std::string& ShownFolder() const { return shown_; }
  // The folder OK ended the dialog with.
  const std::string& Chosen() const { return chosen_; }

 private:
  void ShowCurrentFolder();
  void ShowFolder(const std::string& folder);

  View& view_;
  std::string shown_;
  std::vector<std::string> dirPaths_;
  std::vector<std::string> drives_;
  std::string chosen_;
};

}  // namespace ostrel::folder_dialog
