#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace ostrel::qt {

// A window that another X client destroys (xdotool windowclose) is gone for good, and Qt is not told: the program
// would run on with nothing to show. The watch closes the widget then, as a close from the window manager does, so
// its close handler runs (the form records its state) and the program ends with its last window.
class WindowDestroyedWatch : public QAbstractNativeEventFilter {
 public:
  explicit WindowDestroyedWatch(QWidget* window);
  ~WindowDestroyedWatch() override;
  WindowDestroyedWatch(const WindowDestroyedWatch&) = delete;
  WindowDestroyedWatch& operator=(const WindowDestroyedWatch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget* window_;
};

}  // namespace ostrel::qt
