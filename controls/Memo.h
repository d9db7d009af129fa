#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "controls/Control.h"
#include "controls/PaneCapacity.h"

namespace ostrel {

// Raised when a text is too large for the memo: "Text exceeds memo capacity".
class EMemoCapacityError : public std::runtime_error {
 public:
  EMemoCapacityError() : std::runtime_error("Text exceeds memo capacity") {}
};

// What the pane's window does for it: holds text in its own form, within its own limits.
class MemoPeer : public TControl::Peer {
 public:
  // What the window takes: past it, it would lay the text out for longer than a user waits.
  virtual const PaneCapacity& Capacity() const = 0;
  // The line break the window holds text with: "\r\n" or "\n".
  virtual std::string_view LineBreak() const = 0;
  // The text as the window holds it, typed changes included.
  virtual std::u16string Shown() const = 0;
  // Replaces the whole text in one step.
  virtual void Show(const std::u16string& text) = 0;
};

// The multi-line text pane: word wrap, editable, starts empty.
class TMemo : public TControl {
 public:
  // The most bytes of a day file worth reading: the pane takes no more, every line break counted as CR LF
  // (PaneCapacity), 256 KiB on Qt and 64 KiB in the Win32 edit. Each back-end has further limits of its own (lines
  // on Qt, the length of lines that wrap in the Win32 edit); past them the pane would lay the text out for longer
  // than a user waits.
  static const std::size_t kCapacity;

  explicit TMemo(TForm& owner);

  // Replaces the whole text in one step with the bytes up to the first NUL; CR LF, LF and CR break lines. A text
  // over the pane's capacity is refused with EMemoCapacityError and the previous text stays.
  void SetText(std::string_view bytes);

  // The text as it stands (typed changes included), line breaks as CR LF.
  std::string Text() const;

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);

 private:
  MemoPeer& Peer() const { return static_cast<MemoPeer&>(GetPeer()); }
};

}  // namespace ostrel
