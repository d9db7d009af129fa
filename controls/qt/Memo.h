#pragma once

#include <QPlainTextEdit>

#include <cstddef>
#include <string>
#include <string_view>

#include "controls/Memo.h"

namespace ostrel::qt {

// The multi-line text pane: word wrap, no scroll bars, editable.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  // What the pane holds, counted as every back-end counts it (PaneCapacity): bytes with every line break as CR LF,
  // and lines. No diary day comes near it; past it the pane would lay the text out for longer than a user waits
  // (a paragraph of 4 MiB took seconds, two million blank lines twenty).
  static constexpr std::size_t kCapacity = std::size_t{256} * 1024;
  static constexpr std::size_t kLineCapacity = 10000;

  explicit TMemo(QWidget* parent = nullptr);

  // Replaces the whole text in one step with the bytes up to the first NUL; CR LF, LF and CR break lines. A text
  // over kCapacity bytes (every break counted as CR LF) or kLineCapacity lines is refused with EMemoCapacityError
  // and the previous text stays.
  void SetText(std::string_view bytes);

  // The text as it stands (typed changes included), line breaks as CR LF, in UTF-8.
  std::string Text() const;

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Lines start at the window's leading edge, on the right in a mirrored window; each paragraph keeps the
  // direction its own text reads in.
  void FollowLayoutDirection();
};

}  // namespace ostrel::qt
