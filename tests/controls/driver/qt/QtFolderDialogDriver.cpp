/*
 * Runs the folder selection call with scripted answers and reads or works its dialogs through
 * their Qt widgets. RunSelectDirectory queues one step for each expected window and then makes the
 * call; while a window is open its step gets it as a ShownWindow. The other functions turn that
 * handle back into the dialog, so they are meant to be called from within a step, while the dialog
 * exists.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "controls/qt/SelectDirDlg.h"
#include "tests/controls/driver/FolderDialogDriver.h"
#include "tests/support/qt/FolderDialogTyping.h"
#include "tests/support/qt/ScriptedModals.h"

namespace ostrel::test {
namespace {

// The void pointer was made from a QDialog pointer in RunSelectDirectory. A handle filled from a
// pointer to another type would make this cast wrong.
QDialog& Dialog(ShownWindow window) { return *static_cast<QDialog*>(window.native); }
TSelectDirDlg& FolderDialog(ShownWindow window) { return testing::AsFolderDialog(Dialog(window)); }

std::vector<std::string> Texts(const QListWidget& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text().toStdString());
  return texts;
}

}  // namespace

SelectDirectoryRun RunSelectDirectory(std::string& folder, std::vector<WindowStep> steps) {
  testing::ScriptedModals modals{};
  for (WindowStep& step : steps) {
    // Each step moves into its own closure, as the script takes functions of a QDialog and the
    // steps take a ShownWindow.
    modals.Add([step = std::move(step)](QDialog& dialog) { step(ShownWindow{&dialog}); });
  }
  // The steps run inside this call, so the captions and the count of steps taken can be read once
  // it returns.
  const bool chosen = SelectDirectory(folder);
  std::vector<std::string> captions;
  for (const QString& caption : modals.Captions()) captions.push_back(caption.toStdString());
  return {chosen, captions, modals.AllStepsTaken()};
}

std::string CurrentFolder() { return std::filesystem::current_path().string(); }

void MakeHidden(const std::string&) {}

std::string PathBox(ShownWindow dialog) { return FolderDialog(dialog).DirEdit->text().toStdString(); }

bool PathBoxAllSelected(ShownWindow dialog) {
  const QLineEdit& box = *FolderDialog(dialog).DirEdit;
  // An empty box counts as all selected, since both texts are then empty.
  return box.selectedText() == box.text();
}

void TypePath(ShownWindow dialog, const std::string& text) {
  testing::Type(FolderDialog(dialog), QString::fromStdString(text));
}

std::vector<std::string> DirListTexts(ShownWindow dialog) { return Texts(*FolderDialog(dialog).DirList); }

std::string SelectedDirItem(ShownWindow dialog) {
  const QList<QListWidgetItem*> selected = FolderDialog(dialog).DirList->selectedItems();
  return selected.isEmpty() ? std::string() : selected.first()->text().toStdString();
}

std::vector<std::string> FileListTexts(ShownWindow dialog) { return Texts(*FolderDialog(dialog).FileList); }

bool IsShown(ShownWindow window) { return Dialog(window).isVisible(); }

bool OpenFolder(ShownWindow dialog, const std::string& name, OpenBy by) {
  QListWidget& list = *FolderDialog(dialog).DirList;
  const QList<QListWidgetItem*> found = list.findItems(QString::fromStdString(name), Qt::MatchExactly);
  if (found.isEmpty()) return false;
  // When several entries bear the name, the last one in the matches is opened.
  QListWidgetItem* item = found.last();
  if (by == OpenBy::kDoubleClick) {
    // visualItemRect is relative to the viewport, so an item scrolled out of view would give a
    // point outside it and the clicks would miss.
    list.scrollToItem(item);
    const QPoint at = list.visualItemRect(item).center();
    // Mouse events go to the viewport, the child widget that receives them in a Qt item view. The
    // single click comes before the double click, as with a user's hand.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  } else {
    // Return carries no position, so the item must be the current one before the key is sent.
    list.setCurrentItem(item);
    QTest::keyClick(&list, Qt::Key_Return);
  }
  return true;
}

void Cancel(ShownWindow dialog, CancelBy by) {
  switch (by) {
    // click() does nothing on a disabled button, as for a user.
    case CancelBy::kCancelButton: FolderDialog(dialog).CancelButton->click(); break;
    case CancelBy::kEsc: QTest::keyClick(&Dialog(dialog), Qt::Key_Escape); break;
    case CancelBy::kCloseBox: Dialog(dialog).close(); break;
  }
}

void PressEnterInPathBox(ShownWindow dialog) { QTest::keyClick(FolderDialog(dialog).DirEdit, Qt::Key_Return); }

void ClickOk(ShownWindow dialog) { FolderDialog(dialog).OKButton->click(); }

bool BoxAsks(ShownWindow box, const std::string& question) {
  // The cast is unchecked: the handle must be that of a message box, not of the folder dialog.
  return static_cast<QMessageBox&>(Dialog(box)).text().toStdString() == question;
}

// Press gives back a function for the button with this caption, its & included, which is called at
// once on the box.
void Answer(ShownWindow box, bool yes) { testing::Press(yes ? "&Yes" : "&No")(Dialog(box)); }

}  // namespace ostrel::test
