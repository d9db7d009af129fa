#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostrel {

// A command on the menu bar itself, with no drop-down.
class TMenuItem {
 public:
  TMenuItem(std::string caption, std::function<void()> onClick)
      : caption_(std::move(caption)), onClick_(std::move(onClick)) {}

  // With "&" before the mnemonic letter.
  const std::string& Caption() const { return caption_; }
  // Runs the command under the guard.
  void Click() const;

 private:
  std::string caption_;
  std::function<void()> onClick_;
};

// The menu bar: its commands in order.
class TMainMenu {
 public:
  TMenuItem& Add(std::string caption, std::function<void()> onClick);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem& Items(int index) const { return *items_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

}  // namespace ostrel
