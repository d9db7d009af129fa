#pragma once

// The folder dialog driven from a modal script's step, as a user drives it.

#include <QDialog>
#include <QString>

#include "controls/qt/SelectDirDlg.h"

namespace ostrel::testing {

// The dialog a step is handed, as the folder dialog it is.
TSelectDirDlg& AsFolderDialog(QDialog& dialog);

// Replaces the path box's text by typing: select all, Delete, then text key by key.
void Type(TSelectDirDlg& dialog, const QString& text);

}  // namespace ostrel::testing
