#include "controls/qt/Memo.h"

#include <QEvent>
#include <QTextOption>

#include "controls/qt/MirroredPlacement.h"

namespace ostrel {

const std::size_t TMemo::kCapacity = qt::MemoEdit::kCapacity;

TMemo::TMemo(TForm& owner) : TControl(owner, std::make_unique<qt::MemoEdit>(qt::WindowOf(owner).ClientArea())) {}

void TMemo::SetAccessibleName(std::string_view name) { qt::SetAccessibleName(*this, name); }

}  // namespace ostrel

namespace ostrel::qt {
namespace {

// Word wrap breaks a word that does not fit a line anywhere, but finding that out costs the layout time that
// grows with the square of the word's length: a word of 64 Ki characters held the window for a second. A text
// with a word that long wraps anywhere; such a word is cut either way.
constexpr std::size_t kLongestWrappedWord = 1024;

bool HasWordLongerThan(const std::u16string& text, std::size_t longest) {
  std::size_t run = 0;
  for (const char16_t c : text) {
    run = QChar(c).isSpace() ? 0 : run + 1;
    if (run > longest) return true;
  }
  return false;
}

}  // namespace

MemoEdit::MemoEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);  // Tab moves on to the next control, as in the platform's memo
  FollowLayoutDirection();
}

void MemoEdit::Place(int left, int top, int width, int height) { qt::Place(*this, left, top, width, height); }

void MemoEdit::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) FollowLayoutDirection();
}

void MemoEdit::FollowLayoutDirection() {
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft);
  document()->setDefaultTextOption(option);
}

void MemoEdit::Show(const std::u16string& text) {
  setWordWrapMode(HasWordLongerThan(text, kLongestWrappedWord) ? QTextOption::WrapAnywhere
                                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
  setPlainText(QString::fromStdU16String(text));
}

}  // namespace ostrel::qt
