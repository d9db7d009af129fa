#pragma once

#include <QDialog>

#include <iterator>
#include <string>
#include <vector>

#include "controls/FolderDialogWindow.h"
#include "controls/SelectDirDlg.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ostrel {

// The folder selection dialog's parts in Qt widgets; the neutral window builds it of them and decides what each does.
class TSelectDirDlg : public QDialog, private folder_dialog::Parts {
  Q_OBJECT

 public:
  // Opens on startFolder (bytes) as the controller enters it.
  explicit TSelectDirDlg(const std::string& startFolder, QWidget* parent = nullptr);

  // The path box's text as bytes. While it still shows the folder as the dialog put it there, these are that
  // folder's own bytes, so names that are not UTF-8 survive the round trip through the display.
  std::string Folder() const;

  // The folder OK ended the dialog with, as bytes.
  const std::string& Chosen() const { return window_.Chosen(); }

  // The full path of the folder shown, as bytes.
  const std::string& ShownFolder() const { return window_.ShownFolder(); }

  QLabel* DirLabel = nullptr;
  QLineEdit* DirEdit = nullptr;
  QLabel* DirListLabel = nullptr;
  QListWidget* DirList = nullptr;
  QLabel* FileListLabel = nullptr;
  QListWidget* FileList = nullptr;
  QLabel* DriveLabel = nullptr;
  QComboBox* DriveCombo = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OffersNetwork() const override;
  void Make(const folder_dialog::PartSpec& spec) override;
  QWidget* Made(const folder_dialog::PartSpec& spec);
  QWidget* WidgetOf(folder_dialog::Part part) const;
  QLabel* LabelOf(folder_dialog::Part part) const;
  void SetText(folder_dialog::Part part, const std::string& text) override;
  std::string Text(folder_dialog::Part part) const override;
  void SelectText(folder_dialog::Part part) override;
  void Focus(folder_dialog::Part part) override;
  void FillFolders(folder_dialog::Part part, const std::vector<folder_dialog::DirItem>& rows, int shownAt) override;
  void FillRows(folder_dialog::Part part, const std::vector<std::string>& rows) override;
  void Select(folder_dialog::Part part, int index) override;
  int Current(folder_dialog::Part part) const override;
  void ShowNetworkConnections() override;
  bool Confirm(const std::string& question) override;
  void Close(bool ok) override;
  void SortAsShown(std::vector<std::string>& names) const override;

  QWidget* widgets_[std::size(folder_dialog::kPlaces)] = {};
  folder_dialog::Window window_{*this};
  std::string shownFolder_;
  QString shownText_;
};

}  // namespace ostrel
