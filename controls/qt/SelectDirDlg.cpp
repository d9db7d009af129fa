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
#include <vector>

#include "controls/FolderDialog.h"
#include "controls/MessageBoxes.h"
#include "controls/qt/ComboBoxAccessible.h"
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
  folder_dialog::Controller::EnterStart(startFolder);
  window_.Build();
  DirLabel = LabelOf(folder_dialog::Part::kPathLabel);
  DirListLabel = LabelOf(folder_dialog::Part::kDirListLabel);
  FileListLabel = LabelOf(folder_dialog::Part::kFileListLabel);
  DriveLabel = LabelOf(folder_dialog::Part::kDriveLabel);
}

// Linux offers no network connections: no button for them.
bool TSelectDirDlg::OffersNetwork() const { return false; }

void TSelectDirDlg::Make(const folder_dialog::PartSpec& spec) {
  QWidget* widget = Made(spec);
  widgets_[static_cast<std::size_t>(spec.part)] = widget;
  qt::Place(*widget, spec.place.x, spec.place.y, spec.place.width, spec.place.height);
  // Qt's lists and boxes do not take their buddy's text as their name.
  if (spec.label) {
    widget->setAccessibleName(QString::fromStdString(spec.name));
    LabelOf(*spec.label)->setBuddy(widget);
  }
}

QWidget* TSelectDirDlg::Made(const folder_dialog::PartSpec& spec) {
  using folder_dialog::Kind;
  const folder_dialog::Part part = spec.part;
  switch (spec.kind) {
    case Kind::kLabel: return new QLabel(QString::fromUtf8(spec.text), this);
    case Kind::kPathBox: return DirEdit = new QLineEdit(this);
    case Kind::kFolderList:
      DirList = new QListWidget(this);
      DirList->setItemDelegate(new DepthIndentDelegate(DirList));
      DirList->installEventFilter(this);
      connect(DirList, &QListWidget::itemDoubleClicked, this, [this, part] { window_.Opened(part); });
      return DirList;
    case Kind::kFileList:
      FileList = new QListWidget(this);
      FileList->setEnabled(false);
      return FileList;
    case Kind::kDriveBox:
      qt::InstallComboBoxAccessibility();
      DriveCombo = new QComboBox(this);
      connect(DriveCombo, &QComboBox::activated, this, [this, part](int index) { window_.Chose(part, index); });
      return DriveCombo;
    case Kind::kButton:
    case Kind::kOkButton:
    case Kind::kCancelButton: break;
  }
  auto* button = new QPushButton(this);
  if (spec.kind == Kind::kOkButton) {
    OKButton = button;
    button->setText(StandardButtonText(QDialogButtonBox::Ok));
    button->setDefault(true);
  } else if (spec.kind == Kind::kCancelButton) {
    CancelButton = button;
    button->setText(StandardButtonText(QDialogButtonBox::Cancel));
  } else {
    button->setText(QString::fromUtf8(spec.text));
  }
  connect(button, &QPushButton::clicked, this, [this, part] { window_.Pressed(part); });
  return button;
}

QWidget* TSelectDirDlg::WidgetOf(folder_dialog::Part part) const { return widgets_[static_cast<std::size_t>(part)]; }

QLabel* TSelectDirDlg::LabelOf(folder_dialog::Part part) const { return static_cast<QLabel*>(WidgetOf(part)); }

std::string TSelectDirDlg::Folder() const {
  return DirEdit->text() == shownText_ ? shownFolder_ : EncodePath(DirEdit->text());
}

// Only the path box takes a text.
void TSelectDirDlg::SetText(folder_dialog::Part, const std::string& text) {
  shownFolder_ = text;
  shownText_ = DisplayPath(text);
  DirEdit->setText(shownText_);
}

std::string TSelectDirDlg::Text(folder_dialog::Part) const { return Folder(); }

void TSelectDirDlg::SelectText(folder_dialog::Part) { DirEdit->selectAll(); }

void TSelectDirDlg::Focus(folder_dialog::Part part) { WidgetOf(part)->setFocus(); }

void TSelectDirDlg::FillFolders(folder_dialog::Part, const std::vector<folder_dialog::DirItem>& rows, int shownAt) {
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

// The file list's rows are names; the drive box's are the mounted file systems, as the mount table lists them
// (Linux has no drive letters).
void TSelectDirDlg::FillRows(folder_dialog::Part part, const std::vector<std::string>& rows) {
  if (part == folder_dialog::Part::kFileList) {
    FileList->clear();
    for (const std::string& row : rows) FileList->addItem(DisplayFileName(row, layoutDirection()));
  } else {
    DriveCombo->clear();
    for (const std::string& root : rows) DriveCombo->addItem(DisplayPath(root));
  }
}

// Only the drive box is selected from.
void TSelectDirDlg::Select(folder_dialog::Part, int index) { DriveCombo->setCurrentIndex(index); }

int TSelectDirDlg::Current(folder_dialog::Part) const { return DirList->currentRow(); }

void TSelectDirDlg::ShowNetworkConnections() {}

bool TSelectDirDlg::Confirm(const std::string& question) { return ConfirmationBox(question); }

void TSelectDirDlg::Close(bool ok) {
  if (ok) {
    accept();
  } else {
    reject();
  }
}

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
  window_.Shown();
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
      window_.Enter(folder_dialog::Part::kDirList);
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
