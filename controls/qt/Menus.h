#pragma once

#include <QAction>
#include <QMenuBar>

namespace ostrel {

// The menu bar and its commands, under the platform's names.
using TMainMenu = QMenuBar;
using TMenuItem = QAction;

}  // namespace ostrel
