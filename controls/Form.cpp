#include "controls/Form.h"

#include "controls/Application.h"
#include "controls/OpenBoxes.h"

namespace ostrel {

void TForm::Activated(bool shown, bool minimized) {
  if (state_.Activated(shown, minimized)) Guard(OnActivate);
}

void TForm::Resized() { Guard(OnResize); }

bool TForm::Closing() {
  if (AnyBoxOpen()) return false;
  Guard(OnClose);
  return true;
}

}  // namespace ostrel
