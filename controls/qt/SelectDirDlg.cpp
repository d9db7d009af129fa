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

#include "controls/FolderListing.h"
#include "controls/MessageBoxes.h"
#include "controls/qt/FileNameText.h"
#include "controls/qt/ModalSeam.h"
#include "controls/qt/MountPoints.h"
#include "controls/qt/ScreenCentring.h"
#include "controls/qt/StandardButtons.h"
#include "controls/qt/TextCodec.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

constexpr int kClientWidth = 424;
constexpr int kClientHeight = 255;
constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPerDepth = 8;

// Indents each folder by its depth, so that the path reads as a tree and the subfolders as its last branch.
class DepthIndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(option.rect.left() + index.data(kDepthRole).toInt() * kIndentPerDepth);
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

// The folders from the root down to folder, each as a full path.
std::vector<fs::path> FoldersFromRoot(const fs::path& folder) {
  std::vector<fs::path> chain{folder.root_path()};
  fs::path step = folder.root_path();
  for (const fs::path& part : folder.relative_path()) {
    if (part.empty()) continue;
    step /= part;
    chain.push_back(step);
  }
  return chain;
}

bool IsFolderOn(const std::string& folder, const std::string& root) {
  if (folder.compare(0, root.size(), root) != 0) return false;
  return folder.size() == root.size() || root.back() == '/' || folder[root.size()] == '/';
}

bool NamesFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(fs::path(path), error);
}

}  // namespace

TSelectDirDlg::TSelectDirDlg(const std::string& startFolder, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select Directory"));
  setFixedSize(kClientWidth, kClientHeight);
  CreateControls();
  FillDrives();
  if (startFolder.empty() || !EnterFolder(FullPath(startFolder))) ShowCurrentFolder();
}

void TSelectDirDlg::CreateControls() {
  DirLabel = new QLabel(QStringLiteral("Directory &Name:"), this);
  DirEdit = new QLineEdit(this);
  DirListLabel = new QLabel(QStringLiteral("&Directories:"), this);
  DirList = new QListWidget(this);
  FileListLabel = new QLabel(QStringLiteral("&Files: (*.*)"), this);
  FileList = new QListWidget(this);
  DriveLabel = new QLabel(QStringLiteral("D&rives:"), this);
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
  std::vector<std::string> roots = MountPoints();
  // The root is always somewhere to go, also where it is no mount of its own (inside a chroot).
  if (!std::binary_search(roots.begin(), roots.end(), "/")) roots.insert(roots.begin(), "/");
  for (const std::string& root : roots) DriveCombo->addItem(DisplayPath(root), AsBytes(root));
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
  const FolderListing listing = ListFolder(folder);
  FillDirList();
  AddSubfolders(listing.folders);
  FillFileList(listing.files);
  SelectDriveOfFolder();
}

void TSelectDirDlg::FillDirList() {
  DirList->clear();
  if (shownFolder_.empty()) return;
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const std::vector<fs::path> chain = FoldersFromRoot(fs::path(shownFolder_));
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const std::string name = i == 0 ? chain[i].string() : chain[i].filename().string();
    auto* item = new QListWidgetItem(open, DisplayFileName(name, layoutDirection()), DirList);
    item->setData(kPathRole, AsBytes(chain[i].string()));
    item->setData(kDepthRole, static_cast<int>(i));
  }
  DirList->setCurrentRow(DirList->count() - 1);
}

void TSelectDirDlg::AddSubfolders(const std::vector<std::string>& folders) {
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  const int depth = DirList->count();
  for (const std::string& name : folders) {
    auto* item = new QListWidgetItem(closed, DisplayFileName(name, layoutDirection()), DirList);
    item->setData(kPathRole, AsBytes((fs::path(shownFolder_) / name).string()));
    item->setData(kDepthRole, depth);
  }
}

void TSelectDirDlg::FillFileList(const std::vector<std::string>& files) {
  FileList->clear();
  for (const std::string& name : files) FileList->addItem(DisplayFileName(name, layoutDirection()));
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
  if (!NamesFolder(Folder()) && !ConfirmationBox("The specified directory does not exist. Create it?")) {
    return;
  }
  accept();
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
