/*
 * Drives the path box with real key events; the cast is unchecked, so the dialog handed over must
 * be a TSelectDirDlg.
 */
#include "tests/support/qt/FolderDialogTyping.h"

#include <QLineEdit>
#include <QTest>

namespace ostrel::testing {

TSelectDirDlg& AsFolderDialog(QDialog& dialog) { return static_cast<TSelectDirDlg&>(dialog); }

void Type(TSelectDirDlg& dialog, const QString& text) {
  dialog.DirEdit->selectAll();
  QTest::keyClick(dialog.DirEdit, Qt::Key_Delete);
  QTest::keyClicks(dialog.DirEdit, text);
}

}  // namespace ostrel::testing
