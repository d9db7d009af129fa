#include "controls/qt/Memo.h"

#include <QEvent>
#include <QTextOption>

#include "controls/PaneText.h"
#include "controls/qt/TextCodec.h"

namespace ostrel::qt {
namespace {

// Word wrap breaks a word that does not fit a line anywhere, but finding that out costs the layout time that
// grows with the square of the word's length: a word of 64 Ki characters held the window for a second. A text
// with a word that long wraps anywhere; such a word is cut either way.
constexpr qsizetype kLongestWrappedWord = 1024;

bool HasWordLongerThan(const QString& text, qsizetype longest) {
  qsizetype run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > longest) return true;
  }
  return false;
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);  // Tab moves on to the next control, as in the platform's memo
  FollowLayoutDirection();
}

void TMemo::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) FollowLayoutDirection();
}

void TMemo::FollowLayoutDirection() {
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft);
  document()->setDefaultTextOption(option);
}

void TMemo::SetText(std::string_view bytes) {
  QString shown = toPlainText();
  shown.replace(u'\n', QStringLiteral("\r\n"));
  const auto text = PaneTextToShow(bytes, {kCapacity, kLineCapacity}, QStringView(shown).utf16());
  if (!text) return;
  QString lines = QString::fromStdU16String(*text);
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setWordWrapMode(HasWordLongerThan(lines, kLongestWrappedWord) ? QTextOption::WrapAnywhere
                                                                : QTextOption::WrapAtWordBoundaryOrAnywhere);
  setPlainText(lines);
}

std::string TMemo::Text() const {
  QString text = toPlainText();
  text.replace(u'\n', QStringLiteral("\r\n"));
  return EncodeText(text);
}

void TMemo::SetAccessibleName(std::string_view name) { setAccessibleName(DecodeText(name)); }

}  // namespace ostrel::qt
