/*
 * Passes size, caption and menu calls to peer_, which must be set before any of them, and takes
 * the window's events back through the private FormEvents side. Handlers run through Guard, and
 * FormState decides which activation counts.
 */
#include "controls/Form.h"

#include "controls/Application.h"
#include "controls/OpenBoxes.h"

namespace ostrel {

int TForm::ClientWidth() const { return peer_->ClientWidth(); }
int TForm::ClientHeight() const { return peer_->ClientHeight(); }
void TForm::SetClientSize(int width, int height) { peer_->SetClientSize(width, height); }
int TForm::WindowState() const { return state_.WindowState(peer_->Minimized(), peer_->Maximized()); }
void TForm::SetCaption(std::string_view bytes) { peer_->SetCaption(bytes); }

TMenuItem* TForm::AddMenuBarItem(std::string caption, std::function<void()> onClick) {
  // Taken before the add, the count is the new item's own index, so the peer numbers its command
  // as menu_ does.
  const int index = menu_.Count();
  TMenuItem& item = menu_.Add(std::move(caption), std::move(onClick));
  peer_->AddMenuBarCommand(index, item);
  return &item;
}

void TForm::Show() { peer_->Show(); }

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
