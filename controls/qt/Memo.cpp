#include "controls/qt/Memo.h"

#include <QEvent>
#include <QTextOption>

#include "controls/PaneCapacity.h"
#include "controls/qt/TextCodec.h"

namespace ostrel::qt {
namespace {

// CR LF, LF and CR each become one line break; one pass, as day texts can run to megabytes.
QString DisplayText(std::string_view bytes) {
  const QString decoded = DecodeText(bytes);
  QString text(decoded.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < decoded.size(); ++i) {
    const QChar c = decoded[i];
    if (c == u'\r') {
      if (i + 1 < decoded.size() && decoded[i + 1] == u'\n') ++i;
      *out++ = u'\n';
    } else {
      *out++ = c;
    }
  }
  text.truncate(out - text.constData());
  return text;
}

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
  bytes = PaneCapacity{kCapacity, kLineCapacity}.Take(bytes);
  const QString text = DisplayText(bytes);
  if (text == toPlainText()) return;
  setWordWrapMode(HasWordLongerThan(text, kLongestWrappedWord) ? QTextOption::WrapAnywhere
                                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
  setPlainText(text);
}

std::string TMemo::Text() const {
  QString text = toPlainText();
  text.replace(u'\n', QStringLiteral("\r\n"));
  return EncodeText(text);
}

void TMemo::SetAccessibleName(std::string_view name) { setAccessibleName(DecodeText(name)); }

}  // namespace ostrel::qt
