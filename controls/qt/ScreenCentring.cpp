#include "controls/qt/ScreenCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ostrel {
namespace {

void MoveToCentre(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

// While the window manager reparents the window, Qt can report a frame that does not even hold the window.
bool FrameKnown(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  return frame != window.geometry() && frame.contains(window.geometry());
}

// A window manager frames a window only once it is mapped, and under load its frame's extents can arrive after
// the first exposure, so centring then misses by half the title bar. Centre again at each exposure or move until
// the frame is known, then once more with it. With no window manager there is no frame: nothing moves it.
class CentreWhenFramed : public QObject {
 public:
  CentreWhenFramed(QWidget& window, QWindow& handle) : QObject(&window), window_(window) {
    handle.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool exposed = event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed();
    if (!exposed && event->type() != QEvent::Move) return false;
    if (FrameKnown(window_)) {
      watched->removeEventFilter(this);
      deleteLater();
    }
    if (exposed || FrameKnown(window_)) MoveToCentre(window_);
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
  MoveToCentre(window);
  if (QWindow* handle = window.windowHandle()) new CentreWhenFramed(window, *handle);
}

}  // namespace ostrel
