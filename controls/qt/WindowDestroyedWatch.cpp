/*
 * Filters the application's native X events for the destruction of one window, and lets every
 * event pass on to Qt.
 */
#include "controls/qt/WindowDestroyedWatch.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace ostrel::qt {

WindowDestroyedWatch::WindowDestroyedWatch(QWidget* window) : window_(window) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyedWatch::~WindowDestroyedWatch() {
  // The application may be gone before the watch.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowDestroyedWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event sent by a client: 0x91 and 0x11 both count.
  if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  // Qt's own destruction of the window forgets its id first, so only another client's matches.
  if (window_->internalWinId() != 0 && destroyed->window == window_->internalWinId()) {
    // Queued, so the close runs after this event's dispatch, not inside it.
    QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
  }
  return false;
}

}  // namespace ostrel::qt
