#include "controls/qt/Form.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

#include "controls/Application.h"
#include "controls/qt/MirroredPlacement.h"
#include "controls/qt/TextCodec.h"

namespace ostrel::qt {

FormWindow::FormWindow(FormEvents& events) : events_(events), client_(new QWidget(this)) {
  setCentralWidget(client_);
  client_->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &FormWindow::FollowFocus);
  // F10 opens and closes the menu bar as Alt does, as on Windows.
  connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, &FormWindow::OpenOrCloseMenuBar);
}

int FormWindow::ClientWidth() const { return client_->width(); }

int FormWindow::ClientHeight() const { return client_->height(); }

void FormWindow::SetClientSize(int width, int height) {
  // A new program font reaches the window as a posted event: until then the menu bar would measure itself in
  // the old font, and the client area come out a pixel off.
  QCoreApplication::sendPostedEvents(this, QEvent::ApplicationFontChange);
  const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
  resize(width, height + menuHeight);
}

void FormWindow::SetCaption(std::string_view bytes) {
  setWindowTitle(DecodeText(bytes));
  // Qt tells a screen reader nothing of a new title, so one already running would keep the old one.
  QAccessibleEvent nameChange(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameChange);
}

void FormWindow::AddMenuBarCommand(int, TMenuItem& item) {
  QAction* action = menuBar()->addAction(DecodeText(item.Caption()));
  connect(action, &QAction::triggered, this, [this, &item] {
    LeaveMenuBar();
    item.Click();
  });
}

void FormWindow::Show() {
  show();
  // Without a window manager nothing else would give the new window the focus.
  activateWindow();
}

void FormWindow::FollowFocus(QWidget* old, QWidget* now) {
  if (now && now == menuWidget() && old && old->window() == this) focusBeforeMenuBar_ = old;
}

// The menu bar takes the keyboard on Alt released alone, which it hears at the window; F10 plays that. Alt's own
// press comes with no modifier held yet, which Qt reads as Alt.
void FormWindow::OpenOrCloseMenuBar() {
  QKeyEvent altPressed(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(this, &altPressed);
  QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(this, &altReleased);
}

// A command chosen from the menu bar by the keyboard runs while the menu bar has it, and the menu bar gives it back
// only if it still has it when the command ends: after a box, the window is active again only later, and the menu
// bar keeps the keyboard with nothing highlighted, saying nothing. The control that had it gets it back first.
void FormWindow::LeaveMenuBar() {
  if (menuWidget() && menuWidget()->hasFocus() && focusBeforeMenuBar_) {
    focusBeforeMenuBar_->setFocus(Qt::MenuBarFocusReason);
  }
}

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized)) {
    events_.Placed(windowState().testFlag(Qt::WindowMaximized));
  }
  // A window active while minimized is first activated when it is restored.
  if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) Activated();
}

// The window system may have made the window active before it was shown.
void FormWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  Activated();
}

void FormWindow::Activated() {
  if (isActiveWindow()) events_.Activated(isVisible(), windowState().testFlag(Qt::WindowMinimized));
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (!events_.Closing()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    PlaceAgain(*client_);
    events_.Resized();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace ostrel::qt
