/*
 * Moves text between the caller's bytes and the pane, converting by the peer's line break.
 */
#include "controls/Memo.h"

#include "controls/PaneText.h"

namespace ostrel {

void TMemo::SetText(std::string_view bytes) {
  MemoPeer& peer = Peer();
  // Without a result the pane is left untouched.
  if (auto text = PaneTextToShow(bytes, peer.Capacity(), peer.LineBreak(), peer.Shown())) peer.Show(*text);
}

std::string TMemo::Text() const { return PaneTextHeld(Peer().Shown(), Peer().LineBreak()); }

}  // namespace ostrel
