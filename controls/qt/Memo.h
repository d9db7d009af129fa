#pragma once

#include <QPlainTextEdit>

#include <cstddef>
#include <string>
#include <string_view>

#include "controls/Memo.h"
#include "controls/qt/Bridge.h"

namespace ostrel::qt {

// The pane's Qt editor: word wrap, no scroll bars, editable, paragraphs broken by LF.
class MemoEdit : public QPlainTextEdit, public MemoPeer {
  Q_OBJECT

 public:
  // What the pane holds, counted as every back-end counts it (PaneCapacity): bytes with every line break as CR LF,
  // and lines. No diary day comes near it; past it the pane would lay the text out for longer than a user waits
  // (a paragraph of 4 MiB took seconds, two million blank lines twenty).
  static constexpr std::size_t kCapacity = std::size_t{256} * 1024;
  static constexpr std::size_t kLineCapacity = 10000;

  explicit MemoEdit(QWidget* parent);

  ostrel::TControl::Native& GetNative() override { return native_; }
  void Place(int left, int top, int width, int height) override;
  const PaneCapacity& Capacity() const override { return kPaneCapacity; }
  std::string_view LineBreak() const override { return "\n"; }
  std::u16string Shown() const override { return toPlainText().toStdU16String(); }
  void Show(const std::u16string& text) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  static constexpr PaneCapacity kPaneCapacity{kCapacity, kLineCapacity};

  // Lines start at the window's leading edge, on the right in a mirrored window; each paragraph keeps the
  // direction its own text reads in.
  void FollowLayoutDirection();

  ostrel::TControl::Native native_{this};
};

}  // namespace ostrel::qt
