/*
 * Keeps a control's bounds as given and passes them to the peer that places its window.
 */
#include "controls/Control.h"

namespace ostrel {

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
  peer_->Place(left, top, width, height);
}

}  // namespace ostrel
