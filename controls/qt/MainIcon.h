#pragma once

#include <QIcon>

namespace ostrel {

// The program's icon "MAINICON" in every size it comes in. Its pictures are decoded only when a window system
// asks for one: some platforms never do, and decoding them all is a noticeable part of start-up.
QIcon MainIcon();

}  // namespace ostrel
