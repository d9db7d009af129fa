#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "controls/Control.h"

namespace ostrel {

// Raised when a text is too large for the memo: "Text exceeds memo capacity".
class EMemoCapacityError : public std::runtime_error {
 public:
  EMemoCapacityError() : std::runtime_error("Text exceeds memo capacity") {}
};

// The multi-line text pane: word wrap, editable, starts empty.
class TMemo : public TControl {
 public:
  explicit TMemo(TForm& owner);

  // Replaces the whole text in one step with the bytes up to the first NUL; CR LF, LF and CR break lines. A text
  // over the pane's capacity is refused with EMemoCapacityError and the previous text stays.
  void SetText(std::string_view bytes);

  // The text as it stands (typed changes included), line breaks as CR LF.
  std::string Text() const;
};

}  // namespace ostrel
