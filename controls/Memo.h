#pragma once

#include <QPlainTextEdit>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ostrel {

// Raised when a text is too large for the memo: "Text exceeds memo capacity".
class EMemoCapacityError : public std::runtime_error {
 public:
  EMemoCapacityError();
};

// The multi-line text pane: word wrap, no scroll bars, editable.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  // 16 MiB of bytes: a diary day of that size is not a real diary day, and below it a whole text still loads in
  // a fraction of a second.
  static constexpr std::size_t kCapacity = std::size_t{16} * 1024 * 1024;

  explicit TMemo(QWidget* parent = nullptr);

  // Replaces the whole text in one step with the bytes up to the first NUL; CR LF, LF and CR break lines. A text
  // over kCapacity bytes is refused with EMemoCapacityError and the previous text stays.
  void SetText(std::string_view bytes);

  // The text as it stands (typed changes included), line breaks as CR LF, in UTF-8.
  std::string Text() const;
};

}  // namespace ostrel
