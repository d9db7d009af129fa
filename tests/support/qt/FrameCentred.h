#pragma once

#include <QScreen>
#include <QWindow>

// Whether the window's frame, as the window system has it now, stands centred on its screen's free area, to a pixel
// or two of rounding. The native window's frame, not the widget's copy, which only a move brings up to date.
inline bool FrameCentredOnScreen(const QWindow& window) {
  const QPoint centre = window.screen()->availableGeometry().center();
  return (window.frameGeometry().center() - centre).manhattanLength() <= 2;
}
