#include "controls/qt/ScreenCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ostrel {
namespace {

// The window's frame is read from its native window, not from the widget: the widget keeps the frame it learnt at
// its last move, and under load that can be one measured while the window manager was still building the frame.
void MoveToCentre(QWidget& window, const QWindow& handle) {
  const QScreen* screen = handle.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QMargins margins = handle.frameMargins();
  QRect frame = handle.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  const QPoint client = frame.topLeft() + QPoint(margins.left(), margins.top());
  // The widget's own frame cancels out, so the move puts the client area exactly there.
  const QPoint by = client - window.geometry().topLeft();
  if (!by.isNull()) window.move(window.pos() + by);
}

// A window manager frames a window only once it is mapped, and under load the window can be shown, and centred,
// while the frame is still being built. So it is centred again whenever a move finds its frame changed since it was
// last centred; a move by the user changes no frame and is left alone.
class CentreWhenFramed : public QObject {
 public:
  CentreWhenFramed(QWidget& window, QWindow& handle) : QObject(&window), window_(window), handle_(handle) {
    handle.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose && handle_.isExposed() && !exposed_) {
      exposed_ = true;
      Centre();
    } else if (event->type() == QEvent::Move && exposed_) {
      // Once the widget has taken the move in too, so that both tell the same place.
      QMetaObject::invokeMethod(this, &CentreWhenFramed::CentreIfFrameChanged, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void CentreIfFrameChanged() {
    if (handle_.frameMargins() != centredWith_) Centre();
  }

  void Centre() {
    centredWith_ = handle_.frameMargins();
    MoveToCentre(window_, handle_);
  }

  QWidget& window_;
  QWindow& handle_;
  bool exposed_ = false;
  QMargins centredWith_;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr) return;
  MoveToCentre(window, *handle);
  new CentreWhenFramed(window, *handle);
}

}  // namespace ostrel
