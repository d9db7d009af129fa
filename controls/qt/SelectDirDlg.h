#pragma once

#include <QDialog>

#include <string>

#include "controls/FolderDialogController.h"
#include "controls/SelectDirDlg.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ostrel {

// The folder selection dialog in Qt widgets, placed by the neutral table; its behaviour is the neutral controller's.
class TSelectDirDlg : public QDialog, private folder_dialog::View {
  Q_OBJECT

 public:
  // Opens on startFolder (bytes) as the controller enters it.
  explicit TSelectDirDlg(const std::string& startFolder, QWidget* parent = nullptr);

  // The path box's text as bytes. While it still shows the folder as the dialog put it there, these are that
  // folder's own bytes, so names that are not UTF-8 survive the round trip through the display.
  std::string Folder() const;

  // The folder OK ended the dialog with, as bytes.
  const std::string& Chosen() const { return controller_.Chosen(); }

  // The full path of the folder shown, as bytes.
  const std::string& ShownFolder() const { return controller_.ShownFolder(); }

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
  void PlaceControls();
  void ShowPath(const std::string& folder) override;
  void FillDirList(const std::vector<folder_dialog::DirItem>& rows, int shownAt) override;
  void FillFileList(const std::vector<std::string>& rows) override;
  void FillDrives(const std::vector<std::string>& drives) override;
  void SelectDrive(int index) override;
  void FocusPath() override;
  bool Confirm(const std::string& question) override;
  void End() override;
  void SortAsShown(std::vector<std::string>& names) const override;

  folder_dialog::Controller controller_{*this};
  std::string shownFolder_;
  QString shownText_;
};

}  // namespace ostrel
