/*
 * Owns the menu's commands and runs their handlers.
 */
#include "controls/Menus.h"

#include "controls/Application.h"

namespace ostrel {

void TMenuItem::Click() const { Guard(onClick_); }

TMenuItem& TMainMenu::Add(std::string caption, std::function<void()> onClick) {
  // Each item is allocated separately, so references to it survive the growth of items_.
  items_.push_back(std::make_unique<TMenuItem>(std::move(caption), std::move(onClick)));
  return *items_.back();
}

}  // namespace ostrel
