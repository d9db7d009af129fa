#pragma once

namespace ostrel {

// While one lives, a box of the program (a message box, a dialog) is open. The main window refuses its close
// until the box is gone: X and Windows keep the close from a window behind its box, but a Wayland compositor
// sends it to the window itself.
class OpenBox {
 public:
  OpenBox();
  ~OpenBox();
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;
};

bool AnyBoxOpen();

}  // namespace ostrel
