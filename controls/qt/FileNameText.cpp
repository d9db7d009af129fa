/*
 * Decodes a name and, for right-to-left, wraps it in two invisible characters, so the result is
 * for showing, not for opening the file.
 */
#include "controls/qt/FileNameText.h"

#include "controls/qt/TextCodec.h"

namespace ostrel {

QString DisplayFileName(std::string_view name, Qt::LayoutDirection direction) {
  constexpr char16_t kFirstStrongIsolate = u'\u2068';
  constexpr char16_t kPopDirectionalIsolate = u'\u2069';
  const QString text = DecodeText(name);
  if (direction != Qt::RightToLeft) return text;
  return QChar(kFirstStrongIsolate) + text + QChar(kPopDirectionalIsolate);
}

}  // namespace ostrel
