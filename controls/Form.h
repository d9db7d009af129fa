#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Control.h"
#include "controls/FormState.h"
#include "controls/Menus.h"

namespace ostrel {

// What the form's window tells the form.
class FormEvents {
 public:
  // It became the active window, shown or not and minimized or not as it stands.
  virtual void Activated(bool shown, bool minimized) = 0;
  // It stands restored or maximized now: a minimized window goes back to that.
  virtual void Placed(bool maximized) = 0;
  virtual void Resized() = 0;
  // The user closes it: false when the close is refused, a box of the program being open; else the close goes on
  // whatever the handler does.
  virtual bool Closing() = 0;

 protected:
  ~FormEvents() = default;
};

// What the form asks of its window, in logical pixels.
class FormPeer {
 public:
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual void SetClientSize(int width, int height) = 0;
  virtual bool Minimized() const = 0;
  virtual bool Maximized() const = 0;
  virtual void SetCaption(std::string_view bytes) = 0;
  // The menu bar's command at index, the item's caption, clicking the item.
  virtual void AddMenuBarCommand(int index, TMenuItem& item) = 0;
  virtual void Show() = 0;

 protected:
  ~FormPeer() = default;
};

// The platform's form: a main window with a menu bar, whose client area (below the menu bar) holds controls at
// fixed places. Its events run under the application's guard.
class TForm : private FormEvents {
 public:
  // The toolkit's window behind the form, defined by each back-end.
  class Native;

  TForm();
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // Raised once per run: when the window has been shown and first becomes the active window.
  std::function<void()> OnActivate;
  // Raised whenever the client size is set or changes.
  std::function<void()> OnResize;
  // Raised when the user closes the window. The close goes on even when the handler fails; while a box of the
  // program is open it is refused, and nothing is raised.
  std::function<void()> OnClose;

  int ClientWidth() const;
  int ClientHeight() const;
  // Sizes the window so that its client area is width x height.
  void SetClientSize(int width, int height);

  // 0 normal, 1 minimized, 2 maximized. A minimized window reports the state it will be restored to, unless it
  // has never been active (started minimized and never restored).
  int WindowState() const;

  // The caption as bytes.
  void SetCaption(std::string_view bytes);

  TMainMenu* Menu() { return &menu_; }
  // A command on the menu bar; onClick runs under the guard.
  TMenuItem* AddMenuBarItem(std::string caption, std::function<void()> onClick);

  // Shows the window as the program's start asks (normal, maximized or minimized) and makes it the active one.
  void Show();

  Native& GetNative() const { return *native_; }

 private:
  friend class TControl;

  void Activated(bool shown, bool minimized) override;
  void Placed(bool maximized) override { state_.Placed(maximized); }
  void Resized() override;
  bool Closing() override;

  TMainMenu menu_;
  FormState state_;
  std::unique_ptr<Native> native_;
  // The window behind native_, set where the back-end makes it.
  FormPeer* peer_ = nullptr;
  // Freed before the window they sit on.
  std::vector<std::unique_ptr<TControl>> controls_;
};

}  // namespace ostrel
