#include "controls/qt/SelectDirDlg.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

#include "controls/FolderDialog.h"
#include "controls/MessageBoxes.h"
#include "controls/qt/CurrentItemAnnouncement.h"
#include "controls/qt/FileNameText.h"
#include "controls/qt/MirroredPlacement.h"
#include "controls/qt/ModalSeam.h"
#include "controls/qt/ScreenCentring.h"
#include "controls/qt/StandardButtons.h"
#include "controls/qt/TextCodec.h"

namespace ostrel {
namespace {

constexpr int kDepthRole = Qt::UserRole;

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

}  // namespace

TSelectDirDlg::TSelectDirDlg(const std::string& startFolder, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(folder_dialog::kCaption));
  setFixedSize(folder_dialog::kClientWidth, folder_dialog::kClientHeight);
  CreateControls();
  PlaceControls();
  folder_dialog::Controller::EnterStart(startFolder);
  controller_.Fill();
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

  // A screen reader names each control by its label; Qt's lists and boxes do not take their buddy's text.
  const std::pair<QWidget*, const char*> labelled[] = {{DirEdit, folder_dialog::kPathLabel},
                                                       {DirList, folder_dialog::kDirListLabel},
                                                       {FileList, folder_dialog::kFileListLabel},
                                                       {DriveCombo, folder_dialog::kDriveLabel}};
  for (const auto& [control, label] : labelled) {
    control->setAccessibleName(QString::fromStdString(folder_dialog::LabelName(label)));
  }
  DirLabel->setBuddy(DirEdit);
  DirListLabel->setBuddy(DirList);
  FileListLabel->setBuddy(FileList);
  DriveLabel->setBuddy(DriveCombo);
  DirList->setItemDelegate(new DepthIndentDelegate(DirList));
  FileList->setEnabled(false);
  OKButton->setDefault(true);

  DirList->installEventFilter(this);
  connect(DirList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { controller_.OpenDirRow(DirList->row(item)); });
  connect(DriveCombo, &QComboBox::activated, this, [this](int index) { controller_.ChooseDrive(index); });
  connect(OKButton, &QPushButton::clicked, this, [this] { controller_.Ok(Folder()); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Linux offers no network connections: no button for them.
void TSelectDirDlg::PlaceControls() {
  // In the order of the parts.
  QWidget* const byPart[] = {DirLabel,   DirEdit,    DirListLabel, DirList,  FileListLabel, FileList,
                             DriveLabel, DriveCombo, nullptr,      OKButton, CancelButton};
  for (const folder_dialog::Place& place : folder_dialog::kPlaces) {
    QWidget* widget = byPart[static_cast<int>(place.part)];
    if (widget != nullptr) qt::Place(*widget, place.x, place.y, place.width, place.height);
  }
}

std::string TSelectDirDlg::Folder() const {
  return DirEdit->text() == shownText_ ? shownFolder_ : EncodePath(DirEdit->text());
}

void TSelectDirDlg::ShowPath(const std::string& folder) {
  shownFolder_ = folder;
  shownText_ = DisplayPath(folder);
  DirEdit->setText(shownText_);
  DirEdit->selectAll();
}

void TSelectDirDlg::FillDirList(const std::vector<folder_dialog::DirItem>& rows, int shownAt) {
  DirList->clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  for (const folder_dialog::DirItem& folder : rows) {
    auto* item =
        new QListWidgetItem(folder.open ? open : closed, DisplayFileName(folder.name, layoutDirection()), DirList);
    item->setData(kDepthRole, folder.depth);
    item->setData(Qt::AccessibleTextRole, DecodeText(folder_dialog::SpokenDirItem(folder)));
  }
  // A current row is focused to a screen reader even while the list is not (the user in the drive box would be
  // taken to the list): the row shown is only selected until the list has the focus.
  if (DirList->hasFocus()) {
    DirList->setCurrentRow(shownAt);
  } else if (shownAt >= 0) {
    DirList->selectionModel()->select(DirList->model()->index(shownAt, 0), QItemSelectionModel::ClearAndSelect);
  }
}

void TSelectDirDlg::FillFileList(const std::vector<std::string>& rows) {
  FileList->clear();
  for (const std::string& row : rows) FileList->addItem(DisplayFileName(row, layoutDirection()));
}

// Linux has no drive letters: the drives are the mounted file systems, as the mount table lists them.
void TSelectDirDlg::FillDrives(const std::vector<std::string>& drives) {
  DriveCombo->clear();
  for (const std::string& root : drives) DriveCombo->addItem(DisplayPath(root));
}

void TSelectDirDlg::SelectDrive(int index) { DriveCombo->setCurrentIndex(index); }

void TSelectDirDlg::FocusPath() {
  DirEdit->setFocus();
  DirEdit->selectAll();
}

bool TSelectDirDlg::Confirm(const std::string& question) { return ConfirmationBox(question); }

void TSelectDirDlg::End() { accept(); }

// Sorted as the user reads the names, ignoring case; the bytes decide between names that read the same. Each name
// is decoded once, not at every comparison.
void TSelectDirDlg::SortAsShown(std::vector<std::string>& names) const {
  std::vector<std::pair<QString, std::string>> shown;
  shown.reserve(names.size());
  for (std::string& name : names) shown.emplace_back(DecodeText(name), std::move(name));
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
    const int order = a.first.compare(b.first, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.second < b.second;
  });
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(shown[i].second);
}

void TSelectDirDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
  controller_.Shown();
}

// Enter elsewhere reaches the default button, which is OK.
bool TSelectDirDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DirList && event->type() == QEvent::FocusIn) {
    // The folder shown becomes current as the list takes the focus, and a screen reader says it.
    const QModelIndexList selected = DirList->selectionModel()->selectedIndexes();
    if (DirList->currentRow() < 0 && !selected.isEmpty())
      DirList->selectionModel()->setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
    qt::AnnounceCurrentItemLater(*DirList);
  }
  if (watched == DirList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      controller_.Enter(folder_dialog::Part::kDirList, DirList->currentRow(), Folder());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool SelectDirectory(std::string& folder) {
  TSelectDirDlg dialog(folder);
  if (RunModal(dialog) != QDialog::Accepted) return false;
  folder = dialog.Chosen();
  return true;
}

}  // namespace ostrel
