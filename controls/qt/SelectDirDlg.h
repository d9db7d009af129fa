#pragma once

#include <QDialog>

#include <string>

#include "controls/SelectDirDlg.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ostrel {

// The folder selection dialog. The folder it shows is always the process's current folder: every change of
// folder moves the process there, and nothing moves it back.
class TSelectDirDlg : public QDialog {
  Q_OBJECT

 public:
  // Opens on startFolder (bytes) expanded to a full path against the current folder. Empty, or a folder that
  // cannot be entered, leaves the dialog on the current folder.
  explicit TSelectDirDlg(const std::string& startFolder, QWidget* parent = nullptr);

  // The path box's text as bytes. While it still shows the folder as the dialog put it there, these are that
  // folder's own bytes, so names that are not UTF-8 survive the round trip through the display.
  std::string Folder() const;

  // The full path of the folder shown, as bytes.
  const std::string& ShownFolder() const { return shownFolder_; }

  QLabel* DirLabel;
  QLineEdit* DirEdit;
  QLabel* DirListLabel;
  QListWidget* DirList;
  QLabel* FileListLabel;
  QListWidget* FileList;
  QLabel* DriveLabel;
  QComboBox* DriveCombo;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void FillDrives();
  bool EnterFolder(const std::string& folder);
  void ShowCurrentFolder();
  void ShowFolder(const std::string& folder);
  void FillDirList(const std::vector<std::string>& subfolders);
  void FillFileList(const std::vector<std::string>& rows);
  void SelectDriveOfFolder();
  void DirListOpen(QListWidgetItem* item);
  void DriveComboChoose(int index);
  void OKClick();

  std::string shownFolder_;
  QString shownText_;
};

}  // namespace ostrel
