#include "controls/Memo.h"

#include "controls/TextCodec.h"

namespace ostrel {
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

}  // namespace

EMemoCapacityError::EMemoCapacityError() : std::runtime_error("Text exceeds memo capacity") {}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);  // Tab moves on to the next control, as in the platform's memo
}

void TMemo::SetText(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  if (bytes.size() > kCapacity) throw EMemoCapacityError();
  const QString text = DisplayText(bytes);
  if (text == toPlainText()) return;
  setPlainText(text);
}

std::string TMemo::Text() const {
  QString text = toPlainText();
  text.replace(u'\n', QStringLiteral("\r\n"));
  return EncodeText(text);
}

void TMemo::SetAccessibleName(std::string_view name) { setAccessibleName(DecodeText(name)); }

}  // namespace ostrel
