#include "controls/Memo.h"

#include "controls/TextCodec.h"

namespace ostrel {
namespace {

QString DisplayText(std::string_view bytes) {
  QString text = DecodeText(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

}  // namespace

EMemoCapacityError::EMemoCapacityError() : std::runtime_error("Text exceeds memo capacity") {}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

}  // namespace ostrel
