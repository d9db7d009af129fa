#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <string_view>

#include "controls/Form.h"
#include "controls/qt/WindowDestroyedWatch.h"

class QAction;

namespace ostrel::qt {

// The form's main window, whose client area (below the menu bar) holds controls at fixed places; it tells the form
// of its activation, placement, size and close.
class FormWindow : public QMainWindow, public FormPeer {
  Q_OBJECT

 public:
  explicit FormWindow(FormEvents& events);

  // The parent of the form's controls.
  QWidget* ClientArea() const { return client_; }
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientSize(int width, int height) override;
  bool Minimized() const override { return windowState().testFlag(Qt::WindowMinimized); }
  bool Maximized() const override { return windowState().testFlag(Qt::WindowMaximized); }
  void SetCaption(std::string_view bytes) override;
  // A command on the menu bar itself, with no drop-down; a click runs under the guard.
  void AddMenuBarCommand(int index, TMenuItem& item) override;
  void Show() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Activated();
  void FollowFocus(QWidget* old, QWidget* now);
  void OpenOrCloseMenuBar();
  void LeaveMenuBar();

  FormEvents& events_;
  QWidget* client_;
  // The control the keyboard leaves for the menu bar, which gets the keyboard back once a command is chosen.
  QPointer<QWidget> focusBeforeMenuBar_;
  WindowDestroyedWatch destroyedWatch_{this};
};

}  // namespace ostrel::qt
