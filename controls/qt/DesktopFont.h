#pragma once

#include <QFont>

namespace ostrel {

// The program's font: the design font, at the desktop font's size where the user has set the desktop to large
// text. Call it before the first window exists, while the application font is still the desktop's.
QFont FollowLargeDesktopText(QFont design);

}  // namespace ostrel
