#pragma once

#include <QMainWindow>

#include <functional>
#include <string_view>

#include "controls/FormState.h"
#include "controls/qt/WindowDestroyedWatch.h"

class QAction;

namespace ostrel::qt {

// The platform's form: a main window whose client area (below the menu bar) holds controls at fixed places.
// Its events run under the application's guard.
class TForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);

  // Raised once per run: when the window has been shown and first becomes the active window.
  std::function<void()> OnActivate;
  // Raised whenever the client size is set or changes.
  std::function<void()> OnResize;
  // Raised when the user closes the window. The close goes on even when the handler fails.
  std::function<void()> OnClose;

  // The parent of the form's controls.
  QWidget* ClientArea() const { return client_; }
  int ClientWidth() const;
  int ClientHeight() const;
  // Sizes the window so that its client area is width x height.
  void SetClientSize(int width, int height);

  // 0 normal, 1 minimized, 2 maximized. A minimized window reports the state it will be restored to, unless it
  // has never been active (started minimized and never restored).
  int WindowState() const;

  void SetCaption(std::string_view bytes);

  // A command on the menu bar itself, with no drop-down; onClick runs under the guard.
  QAction* AddMenuBarItem(const QString& caption, std::function<void()> onClick);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ActivateOnce();

  QWidget* client_;
  FormState state_;
  WindowDestroyedWatch destroyedWatch_{this};
};

}  // namespace ostrel::qt
