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
  // 4 MiB of bytes, some 50,000 lines: no real diary day comes near it, and even one wrapped paragraph of that
  // size lays out in about a second, where 16 MiB froze the window for five.
  static constexpr std::size_t kCapacity = std::size_t{4} * 1024 * 1024;

  explicit TMemo(QWidget* parent = nullptr);

  // Replaces the whole text in one step with the bytes up to the first NUL; CR LF, LF and CR break lines. A text
  // over kCapacity bytes is refused with EMemoCapacityError and the previous text stays.
  void SetText(std::string_view bytes);

  // The text as it stands (typed changes included), line breaks as CR LF, in UTF-8.
  std::string Text() const;

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);
};

}  // namespace ostrel
