#pragma once

class QWidget;

namespace ostrel {

// Moves a window so that it sits in the middle of its screen's available area, also where the window system would
// otherwise place it. Called from showEvent, once the window has its final size.
void CentreOnScreen(QWidget& window);

}  // namespace ostrel
