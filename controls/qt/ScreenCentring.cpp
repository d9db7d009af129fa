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

// A window manager frames a window only once it is mapped, so before that the frame is the bare window and the
// centring misses by half the title bar. At the first exposure the frame is known: centre once more then.
class CentreWhenFramed : public QObject {
 public:
  CentreWhenFramed(QWidget& window, QWindow& handle) : QObject(&window), window_(window) {
    handle.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      MoveToCentre(window_);
      deleteLater();
    }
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
