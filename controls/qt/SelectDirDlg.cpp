#include "controls/qt/SelectDirDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "controls/FolderDialog.h"
#include "controls/MessageBoxes.h"
#include "controls/qt/FileNameText.h"
#include "controls/qt/ModalSeam.h"
#include "controls/qt/ScreenCentring.h"
#include "controls/qt/StandardButtons.h"
#include "controls/qt/TextCodec.h"
#include "platform/FolderListing.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

// Indents each folder by its depth, so that the path reads as a tree and the subfolders as its last branch.
class DepthIndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(option.rect.left() + index.data(kDepthRole).toInt() * folder_dialog::kIndentPerDepth);
    QStyledItemDelegate::paint(painter, indented, index);
  }
};

QByteArray AsBytes(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

std::string PathOf(const QListWidgetItem& item) { return item.data(kPathRole).toByteArray().toStdString(); }

// Each name decoded on its own, so one folder name that is not UTF-8 does not garble the rest of the path.
QString DisplayPath(const std::string& path) {
  QString text;
  std::string::size_type start = 0;
  for (std::string::size_type at; (at = path.find_first_of("/\\", start)) != std::string::npos; start = at + 1) {
    text += DecodeText(std::string_view(path).substr(start, at - start));
    text += QChar(path[at]);
  }
  return text + DecodeText(std::string_view(path).substr(start));
}

// The starting folder as a full path: relative to the current folder, "." and ".." resolved, no trailing
// separator except at the root.
std::string FullPath(const std::string& folder) {
  std::error_code error;
  fs::path full = fs::absolute(fs::path(folder), error).lexically_normal();
  if (!full.has_filename() && full != full.root_path()) full = full.parent_path();
  return full.string();
}

// Sorted as the user reads the names, ignoring case; the bytes decide between names that read the same. Each name
// is decoded once, not at every comparison.
void SortAsShown(std::vector<std::string>& names) {
  std::vector<std::pair<QString, std::string>> shown;
  shown.reserve(names.size());
  for (std::string& name : names) shown.emplace_back(DecodeText(name), std::move(name));
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
    const int order = a.first.compare(b.first, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.second < b.second;
  });
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(shown[i].second);
}

bool IsFolderOn(const std::string& folder, const std::string& root) {
  if (folder.compare(0, root.size(), root) != 0) return false;
  return folder.size() == root.size() || root.back() == '/' || folder[root.size()] == '/';
}

}  // namespace

TSelectDirDlg::TSelectDirDlg(const std::string& startFolder, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(folder_dialog::kCaption));
  setFixedSize(folder_dialog::kClientWidth, folder_dialog::kClientHeight);
  CreateControls();
  FillDrives();
  if (startFolder.empty() || !EnterFolder(FullPath(startFolder))) ShowCurrentFolder();
}

void TSelectDirDlg::CreateControls() {
  DirLabel = new QLabel(QString::fromUtf8(folder_dialog::kPathLabel), this);
  DirEdit = new QLineEdit(this);
  DirListLabel = new QLabel(QString::fromUtf8(folder_dialog::kDirListLabel), this);
  DirList = new QListWidget(this);
  FileListLabel = new QLabel(QString::fromUtf8(folder_dialog::kFileListLabel), this);
  FileList = new QListWidget(this);
  DriveLabel = new QLabel(QString::fromUtf8(folder_dialog::kDriveLabel), this);
  DriveCombo = new QComboBox(this);
  OKButton = new QPushButton(StandardButtonText(QDialogButtonBox::Ok), this);
  CancelButton = new QPushButton(StandardButtonText(QDialogButtonBox::Cancel), this);

  DirLabel->setBuddy(DirEdit);
  DirListLabel->setBuddy(DirList);
  FileListLabel->setBuddy(FileList);
  DriveLabel->setBuddy(DriveCombo);
  DirList->setItemDelegate(new DepthIndentDelegate(DirList));
  FileList->setEnabled(false);
  OKButton->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  auto* grid = new QGridLayout(this);
  grid->addWidget(DirLabel, 0, 0, 1, 2);
  grid->addWidget(DirEdit, 1, 0, 1, 2);
  grid->addWidget(DirListLabel, 2, 0);
  grid->addWidget(FileListLabel, 2, 1);
  grid->addWidget(DirList, 3, 0);
  grid->addWidget(FileList, 3, 1);
  grid->addWidget(DriveLabel, 4, 0);
  grid->addWidget(DriveCombo, 5, 0);
  grid->addLayout(buttons, 5, 1);
  grid->setRowStretch(3, 1);

  DirList->installEventFilter(this);
  connect(DirList, &QListWidget::itemDoubleClicked, this, &TSelectDirDlg::DirListOpen);
  connect(DriveCombo, &QComboBox::activated, this, &TSelectDirDlg::DriveComboChoose);
  connect(OKButton, &QPushButton::clicked, this, &TSelectDirDlg::OKClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Linux has no drive letters: the drives are the mounted file systems, as the mount table lists them.
void TSelectDirDlg::FillDrives() {
  for (const std::string& root : DriveRoots()) DriveCombo->addItem(DisplayPath(root), AsBytes(root));
}

std::string TSelectDirDlg::Folder() const {
  return DirEdit->text() == shownText_ ? shownFolder_ : EncodePath(DirEdit->text());
}

// False, with nothing changed, when the folder cannot be entered.
bool TSelectDirDlg::EnterFolder(const std::string& folder) {
  std::error_code error;
  fs::current_path(fs::path(folder), error);
  if (error) return false;
  ShowCurrentFolder();
  return true;
}

void TSelectDirDlg::ShowCurrentFolder() {
  std::error_code error;
  const fs::path current = fs::current_path(error);
  // The current folder was removed under us: keep to the folder last shown, whatever is left of it.
  ShowFolder(error ? shownFolder_ : current.string());
}

void TSelectDirDlg::ShowFolder(const std::string& folder) {
  shownFolder_ = folder;
  shownText_ = DisplayPath(folder);
  DirEdit->setText(shownText_);
  DirEdit->selectAll();
  FolderListing listing = folder_dialog::ListedFolder(folder);
  SortAsShown(listing.folders);
  SortAsShown(listing.files);
  FillDirList(listing.folders);
  FillFileList(folder_dialog::FileRows(listing));
  SelectDriveOfFolder();
}

void TSelectDirDlg::FillDirList(const std::vector<std::string>& subfolders) {
  DirList->clear();
  if (shownFolder_.empty()) return;
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  const folder_dialog::DirList list =
      folder_dialog::DirListOf(fs::path(shownFolder_).root_path().string(), shownFolder_, subfolders);
  for (const folder_dialog::DirItem& folder : list.items) {
    auto* item = new QListWidgetItem(folder.depth <= list.shownAt ? open : closed,
                                     DisplayFileName(folder.name, layoutDirection()), DirList);
    item->setData(kPathRole, AsBytes(folder.path));
    item->setData(kDepthRole, folder.depth);
  }
  DirList->setCurrentRow(list.shownAt);
}

void TSelectDirDlg::FillFileList(const std::vector<std::string>& rows) {
  FileList->clear();
  for (const std::string& row : rows) FileList->addItem(DisplayFileName(row, layoutDirection()));
}

// The drive box shows the file system that holds the folder: the longest mount root it lies under.
void TSelectDirDlg::SelectDriveOfFolder() {
  int best = -1;
  std::size_t bestLength = 0;
  for (int i = 0; i < DriveCombo->count(); ++i) {
    const std::string root = DriveCombo->itemData(i).toByteArray().toStdString();
    if (!root.empty() && IsFolderOn(shownFolder_, root) && (best < 0 || root.size() > bestLength)) {
      best = i;
      bestLength = root.size();
    }
  }
  DriveCombo->setCurrentIndex(best);
}

// A folder that cannot be entered (removed, no permission) stays where it is; the lists are read again so that
// what has gone disappears from them.
void TSelectDirDlg::DirListOpen(QListWidgetItem* item) {
  if (item != nullptr && !EnterFolder(PathOf(*item))) ShowFolder(shownFolder_);
}

void TSelectDirDlg::DriveComboChoose(int index) {
  if (!EnterFolder(DriveCombo->itemData(index).toByteArray().toStdString())) SelectDriveOfFolder();
}

void TSelectDirDlg::OKClick() {
  if (folder_dialog::OkEndsDialog(Folder(), ConfirmationBox)) accept();
}

void TSelectDirDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
  DirEdit->setFocus();
  DirEdit->selectAll();
}

// Enter in the directory list opens the selected folder instead of pressing the default button.
bool TSelectDirDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DirList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      DirListOpen(DirList->currentItem());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool SelectDirectory(std::string& folder) {
  TSelectDirDlg dialog(folder);
  if (RunModal(dialog) != QDialog::Accepted) return false;
  folder = dialog.Folder();
  return true;
}

}  // namespace ostrel
