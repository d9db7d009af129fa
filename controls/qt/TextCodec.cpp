#include "controls/qt/TextCodec.h"

#include <QFile>
#include <QStringDecoder>

namespace ostrel {

QString DecodeText(std::string_view bytes) {
  if (!IsValidUtf8(bytes)) {
    const std::u16string text = DecodeToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  }
  // QString::fromUtf8 drops a leading byte-order mark; it is part of the bytes, so it stays.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string EncodePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string EncodeText(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace ostrel
