#include "controls/Form.h"

#include "controls/Application.h"

namespace ostrel {

void TForm::Activated(bool shown, bool minimized) {
  if (state_.Activated(shown, minimized)) Guard(OnActivate);
}

void TForm::Resized() { Guard(OnResize); }

void TForm::Closing() { Guard(OnClose); }

}  // namespace ostrel
