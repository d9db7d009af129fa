/*
 * Two remembered flags turn the window's raw state into a one-time activation and a state number.
 */
#include "controls/FormState.h"

namespace ostrel {

bool FormState::Activated(bool shown, bool minimized) {
  if (everActivated_ || !shown || minimized) return false;
  everActivated_ = true;
  return true;
}

int FormState::WindowState(bool minimized, bool maximized) const {
  if (!minimized) return maximized ? 2 : 0;
  if (!everActivated_) return 1;
  // Either source is enough: what the window reports now or what Placed last recorded.
  return maximized || restoresMaximized_ ? 2 : 0;
}

}  // namespace ostrel
