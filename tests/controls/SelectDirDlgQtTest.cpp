/*
 * Drives the Qt folder dialog on real folders and compares its widgets, the process's current
 * folder and the returned paths with what is expected. init() builds the tree and moves the
 * process into it, the test slots work there, and cleanup() moves back out before the tree is
 * deleted. Open() is the shared way to walk: it picks a row and presses Return. The statvfs and
 * statfs replacements feed one counter, fileSystemQueries, which a single test zeroes and reads
 * around opening a dialog.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <dirent.h>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <linux/capability.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "controls/FolderDialog.h"
#include "controls/qt/SelectDirDlg.h"
#include "platform/posix/MountPoints.h"
#include "tests/support/qt/FolderDialogTyping.h"
#include "tests/support/qt/ScriptedModals.h"

namespace fs = std::filesystem;
using ostrel::SelectDirectory;
using ostrel::TSelectDirDlg;
using ostrel::testing::AsFolderDialog;
using ostrel::testing::ScriptedModals;

// Every question to a file system about its size, counted: one dead network or FUSE mount never answers it, so
// the dialog must not ask. Defined here, these take the place of the C library's for the whole test program.
namespace {
int fileSystemQueries = 0;

template <typename Function>
Function* Real(const char* name) {
  // RTLD_NEXT searches the libraries after this program, so it finds the C library's function; a
  // plain call by name would come back to the wrapper and recurse without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
int statvfs(const char* path, struct statvfs* info) {
  ++fileSystemQueries;
  return Real<int(const char*, struct statvfs*)>("statvfs")(path, info);
}
int statvfs64(const char* path, struct statvfs64* info) {
  ++fileSystemQueries;
  return Real<int(const char*, struct statvfs64*)>("statvfs64")(path, info);
}
int statfs(const char* path, struct statfs* info) {
  ++fileSystemQueries;
  return Real<int(const char*, struct statfs*)>("statfs")(path, info);
}
int statfs64(const char* path, struct statfs64* info) {
  ++fileSystemQueries;
  return Real<int(const char*, struct statfs64*)>("statfs64")(path, info);
}
}

namespace {

QStringList Texts(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

// The ancestors stand above the subfolders in the directory list, so when two rows share a title
// the last match is the lowest one, not a folder further up the path.
QListWidgetItem* ItemTitled(const QListWidget& list, const QString& text) {
  const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.last();
}

// Selects the named folder in the directory list and presses Enter there, as a user would.
void Open(TSelectDirDlg& dialog, const QString& name) {
  QListWidgetItem* item = ItemTitled(*dialog.DirList, name);
  QVERIFY2(item != nullptr, qPrintable("no folder " + name + " in " + Texts(*dialog.DirList).join('|')));
  dialog.DirList->setCurrentItem(item);
  QTest::keyClick(dialog.DirList, Qt::Key_Return);
}

// The system reports this path with symbolic links resolved, which is why init() makes root_
// canonical before tests compare the two.
std::string Current() { return fs::current_path().string(); }

void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

// Takes away root's right to read and enter every folder while it lives, so that permission cases mean something
// when the tests run as root.
class WithoutFileAccessOverride {
 public:
  // Version 3 of the call fills two 32-bit halves, hence the arrays of two. Both capabilities have
  // numbers below 32, so clearing their bits in the first half is enough. Only the effective set
  // is lowered: the permitted set still holds them, which lets the destructor raise them again. If
  // either call fails, active_ stays false and nothing is restored.
  WithoutFileAccessOverride() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~WithoutFileAccessOverride() {
    if (active_) syscall(SYS_capset, &header_, saved_);
  }
  WithoutFileAccessOverride(const WithoutFileAccessOverride&) = delete;
  WithoutFileAccessOverride& operator=(const WithoutFileAccessOverride&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool active_ = false;
};

bool CanList(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir != nullptr) closedir(dir);
  return dir != nullptr;
}

}  // namespace

// What only the Qt dialog on Linux has: its widgets' layout, the mount table as drives, link loops, permissions, a
// removed current folder and names that are not UTF-8. The behaviour every back-end shares is in SelectDirDlgTest.cpp.
// Every test starts in root_, a fresh folder tree:
//   alpha/ {beta/, delta/, Gamma/, .hidden/, A.txt, b.txt, .dotfile}   caf\xE9/ (a Windows-1252 name)
class SelectDirDlgQtTest : public QObject {
  Q_OBJECT

  fs::path saved_;
  std::unique_ptr<QTemporaryDir> temp_;
  std::string root_;
  std::string latin1Folder_;
  std::vector<std::string> locked_;

  void Lock(const std::string& relative, mode_t mode) {
    locked_.push_back(At(relative));
    chmod(locked_.back().c_str(), mode);
  }

  std::string At(const std::string& relative) const { return root_ + "/" + relative; }
  QString Shown(const std::string& relative) const { return QString::fromStdString(At(relative)); }
  // The folders from "/" down to root_, as the directory list names them.
  QStringList RootChain() const {
    // For a root_ of /tmp/x this gives "/", "tmp", "x"; skipping empty parts drops the piece
    // before the leading slash.
    QStringList chain{"/"};
    chain << QString::fromStdString(root_).split('/', Qt::SkipEmptyParts);
    return chain;
  }

 private slots:
  void init() {
    saved_ = fs::current_path();
    temp_ = std::make_unique<QTemporaryDir>();
    root_ = fs::canonical(temp_->path().toStdString()).string();
    for (const char* folder : {"alpha/beta", "alpha/delta", "alpha/Gamma", "alpha/.hidden"}) {
      fs::create_directories(At(folder));
    }
    for (const char* file : {"alpha/A.txt", "alpha/b.txt", "alpha/.dotfile"}) Touch(At(file));
    // In UTF-8 the byte E9 must be followed by two more, so this name is not valid UTF-8.
    latin1Folder_ = At("caf\xE9");
    fs::create_directory(latin1Folder_);
    fs::current_path(root_);
  }

  void cleanup() {
    // The order matters: leave the tree first, then make locked folders readable and writable,
    // since emptying them needs both, and delete the tree last.
    fs::current_path(saved_);
    for (const std::string& folder : locked_) chmod(folder.c_str(), 0700);
    locked_.clear();
    temp_.reset();
  }

  void HasItsFixedLayoutAndTexts() {
    TSelectDirDlg dialog("");
    dialog.show();

    QCOMPARE(dialog.windowTitle(), "Select Directory");
    QCOMPARE(dialog.size(), QSize(424, 255));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    QVERIFY((dialog.frameGeometry().center() - screenCentre).manhattanLength() <= 2);

    QCOMPARE(dialog.DirLabel->text(), "Directory &Name:");
    QCOMPARE(dialog.DirLabel->buddy(), dialog.DirEdit);
    QCOMPARE(dialog.DirListLabel->text(), "&Directories:");
    QCOMPARE(dialog.DirListLabel->buddy(), dialog.DirList);
    QCOMPARE(dialog.FileListLabel->text(), "&Files: (*.*)");
    QCOMPARE(dialog.FileListLabel->buddy(), dialog.FileList);
    QCOMPARE(dialog.DriveLabel->text(), "D&rives:");
    QCOMPARE(dialog.DriveLabel->buddy(), dialog.DriveCombo);
    QVERIFY(!dialog.FileList->isEnabled());
    QVERIFY(!dialog.DirEdit->isReadOnly());
    QCOMPARE(dialog.DirEdit->selectedText(), dialog.DirEdit->text());

    QStringList buttons;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) buttons << button->text();
    QCOMPARE(buttons, (QStringList{"OK", "Cancel"}));
    // Indexed by the number of Place::part, so the order must match that enumeration. The null at
    // index 8 is a part that has no widget to compare here.
    const QWidget* const byPart[] = {dialog.DirLabel,   dialog.DirEdit,       dialog.DirListLabel,
                                     dialog.DirList,    dialog.FileListLabel, dialog.FileList,
                                     dialog.DriveLabel, dialog.DriveCombo,    nullptr,
                                     dialog.OKButton,   dialog.CancelButton};
    for (const ostrel::folder_dialog::Place& place : ostrel::folder_dialog::kPlaces) {
      const QWidget* widget = byPart[static_cast<int>(place.part)];
      if (widget != nullptr) QCOMPARE(widget->geometry(), QRect(place.x, place.y, place.width, place.height));
    }
    QVERIFY(dialog.OKButton->isDefault());
    QVERIFY(dialog.OKButton->geometry().right() < dialog.CancelButton->geometry().left());
    QVERIFY(dialog.CancelButton->geometry().right() > dialog.width() - 30);
  }

  void DriveBoxListsMountsAndMovesToTheChosenOne() {
    TSelectDirDlg dialog(At("alpha"));
    QVERIFY(QString::fromStdString(root_).startsWith(dialog.DriveCombo->currentText()));

    const int rootDrive = dialog.DriveCombo->findText("/");
    QVERIFY(rootDrive >= 0);
    dialog.DriveCombo->setCurrentIndex(rootDrive);
    // setCurrentIndex() does not send activated(), which Qt keeps for the user's own choice, so
    // the test sends it.
    emit dialog.DriveCombo->activated(rootDrive);

    QCOMPARE(Current(), std::string("/"));
    QCOMPARE(dialog.DirEdit->text(), "/");
    QCOMPARE(Texts(*dialog.DirList).first(), "/");
  }

  // The drive box comes from the mount table alone: opening the dialog asks no file system anything.
  void DriveBoxListsTheMountTableWithoutAskingAnyFileSystem() {
    // Earlier tests may have counted queries, so the count starts again here; it is read before
    // MountPoints() is called below, so only queries made while the dialog opens can show.
    fileSystemQueries = 0;
    TSelectDirDlg dialog(At("alpha"));
    QCOMPARE(fileSystemQueries, 0);
    std::vector<std::string> expected = ostrel::MountPoints();
    // The binary search relies on MountPoints() being sorted. "/" sorts before every other
    // absolute path, so it goes to the front.
    if (!std::binary_search(expected.begin(), expected.end(), "/")) expected.insert(expected.begin(), "/");
    QStringList shown;
    for (int i = 0; i < dialog.DriveCombo->count(); ++i) shown << dialog.DriveCombo->itemText(i);
    QStringList listed;
    for (const std::string& point : expected) listed << QString::fromStdString(point);
    QCOMPARE(shown, listed);
  }

  // Seven rows become four mount points: proc and cgroup2 are left out, "/" is listed once
  // although it occurs twice, \040 turns into a space, and the result is sorted, with /home ahead
  // of /mnt. A table that does not exist gives an empty list.
  void MountTableIsReadAsWritten() {
    const std::string table = At("mounts");
    std::ofstream(table) << "/dev/sda1 / ext4 rw 0 0\n"
                            "proc /proc proc rw,nosuid 0 0\n"
                            "server:/export /mnt/dead\\040nfs nfs4 rw 0 0\n"
                            "ann@host:/ /home/ann/remote fuse.sshfs rw 0 0\n"
                            "tmpfs /tmp tmpfs rw 0 0\n"
                            "/dev/sda1 / ext4 rw 0 0\n"
                            "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n";
    QCOMPARE(ostrel::MountPoints(table.c_str()),
             (std::vector<std::string>{"/", "/home/ann/remote", "/mnt/dead nfs", "/tmp"}));
    QCOMPARE(ostrel::MountPoints(At("no-table").c_str()), std::vector<std::string>());
  }

  void ANameThatIsNotUtf8IsShownDecodedAndKeepsItsBytes() {
    TSelectDirDlg dialog(root_);
    QVERIFY(Texts(*dialog.DirList).contains(QStringLiteral(u"caf\u00E9")));

    Open(dialog, QStringLiteral(u"caf\u00E9"));

    // Going by the decoded text would look for é as the two bytes C3 A9 and miss the folder;
    // reaching it shows the original byte was kept.
    QCOMPARE(Current(), latin1Folder_);
    QCOMPARE(dialog.DirEdit->text(), QString::fromStdString(root_) + QStringLiteral(u"/caf\u00E9"));
    QCOMPARE(dialog.Folder(), latin1Folder_);

    ScriptedModals modals{[](QDialog& dialog) { AsFolderDialog(dialog).OKButton->click(); }};
    std::string folder = latin1Folder_;
    QVERIFY(SelectDirectory(folder));
    QCOMPARE(folder, latin1Folder_);
    QCOMPARE(modals.Captions(), QStringList{"Select Directory"});
  }

  void SymbolicLinkLoopsDoNotTrapTheDialog() {
    // loop leads back to alpha and up to its parent, both folders. self points at itself, so it
    // cannot be resolved and is listed with the files.
    fs::create_directory_symlink(".", At("alpha/loop"));
    fs::create_directory_symlink("..", At("alpha/up"));
    fs::create_symlink("self", At("alpha/self"));
    TSelectDirDlg dialog(At("alpha"));
    QCOMPARE(Texts(*dialog.DirList), (RootChain() + QStringList{"alpha", "beta", "delta", "Gamma", "loop", "up"}));
    QVERIFY(Texts(*dialog.FileList).contains("self"));

    Open(dialog, "loop");
    QCOMPARE(Current(), At("alpha"));
    // The link is resolved on entering, so a second visit still shows alpha and not
    // alpha/loop/loop.
    Open(dialog, "loop");
    QCOMPARE(dialog.ShownFolder(), At("alpha"));
    Open(dialog, "up");
    QCOMPARE(Current(), root_);
  }

  void FoldersThatCannotBeListedOrEnteredAreHarmless() {
    fs::create_directories(At("enterOnly/hiddenInside"));
    fs::create_directory(At("sealed"));
    // Mode 0111 allows entering but not listing; mode 0 allows neither. The folder inside has to
    // exist before the lock.
    Lock("enterOnly", 0111);
    Lock("sealed", 0);
    // Declared after the folders are set up; its destructor gives the rights back before cleanup()
    // runs.
    WithoutFileAccessOverride asAnOrdinaryUser;
    if (CanList(At("sealed"))) QSKIP("this user reads every folder regardless of its permissions");

    TSelectDirDlg dialog(root_);
    Open(dialog, "enterOnly");
    QCOMPARE(Current(), At("enterOnly"));
    QCOMPARE(Texts(*dialog.DirList), (RootChain() + QStringList{"enterOnly"}));
    QVERIFY(Texts(*dialog.FileList).isEmpty());

    Open(dialog, RootChain().last());
    Open(dialog, "sealed");
    QCOMPARE(Current(), root_);
    QCOMPARE(dialog.DirEdit->text(), QString::fromStdString(root_));

    // A start folder that cannot be entered leaves the dialog on the process's current folder,
    // which is root_ at this point.
    TSelectDirDlg startedThere(At("sealed"));
    QCOMPARE(startedThere.ShownFolder(), root_);
  }

  // Linux lets the process's current folder be removed: the dialog keeps to it, whatever is left of it.
  void TheShownFolderRemovedIsHarmless() {
    TSelectDirDlg dialog(At("alpha"));
    Open(dialog, "delta");
    fs::remove(At("alpha/delta"));
    Open(dialog, "delta");
    // The process stands in a removed folder, where Current() would throw, so the dialog's own
    // record is compared instead.
    QCOMPARE(dialog.ShownFolder(), At("alpha/delta"));
    QCOMPARE(Texts(*dialog.DirList), (RootChain() + QStringList{"alpha", "delta"}));

    Open(dialog, "alpha");
    QCOMPARE(Current(), At("alpha"));
    // Moving up reads the folder again, so delta is gone from the list.
    QCOMPARE(Texts(*dialog.DirList), (RootChain() + QStringList{"alpha", "beta", "Gamma"}));
  }
};

QTEST_MAIN(SelectDirDlgQtTest)
#include "SelectDirDlgQtTest.moc"
