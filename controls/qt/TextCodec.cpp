#include "controls/qt/TextCodec.h"

#include <QFile>
#include <QStringDecoder>

namespace ostrel {

QString DecodeText(std::string_view bytes) {
  if (!IsValidUtf8(bytes)) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    DecodeWindows1252(bytes, reinterpret_cast<char16_t*>(text.data()));
    return text;
  }
  // QString::fromUtf8 drops a leading byte-order mark; it is part of the bytes, so it stays.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string EncodePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string EncodeText(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace ostrel
