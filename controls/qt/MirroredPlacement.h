#pragma once

#include <QWidget>

namespace ostrel::qt {

// A control's place in its form counted from the form's leading edge: from the left, or in a right-to-left form
// from the right, where the window system puts a mirrored window's children too.
void Place(QWidget& control, int left, int top, int width, int height);
void Resize(QWidget& control, int width, int height);
int LeadingLeft(const QWidget& control);
// Puts the controls of a client area back at their places after it changed width.
void PlaceAgain(QWidget& clientArea);

}  // namespace ostrel::qt
