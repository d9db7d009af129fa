#pragma once

namespace ostrel {

// What a form remembers of its window to raise OnActivate once per run and to answer WindowState.
class FormState {
 public:
  // The window became the active one; true exactly once per run: the first time it is shown, not minimized.
  bool Activated(bool shown, bool minimized);
  // The window stands restored or maximized now: a minimized window goes back to that.
  void Placed(bool maximized) { restoresMaximized_ = maximized; }
  // 0 normal, 1 minimized, 2 maximized. A minimized window answers the state it will be restored to, unless it
  // has never been active (started minimized and never restored).
  int WindowState(bool minimized, bool maximized) const;

 private:
  bool everActivated_ = false;
  bool restoresMaximized_ = false;
};

}  // namespace ostrel
