#pragma once

#include <QIcon>

namespace ostrel {

// The program's icon "MAINICON" in the sizes a window shows it. Its pictures are decoded only when a window system
// asks for one: some platforms never do, and decoding them all is a noticeable part of start-up.
QIcon MainIcon();

}  // namespace ostrel
