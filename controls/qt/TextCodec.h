#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ostrel {

// Bytes from day files and the registry, as text for display: UTF-8 where the bytes are valid UTF-8, otherwise
// Windows-1252 (what day files written on Western Windows carry).
QString DecodeText(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// A path typed by the user, as the bytes the file system expects.
std::string EncodePath(const QString& path);

// Text shown by a control, back as bytes (UTF-8).
std::string EncodeText(const QString& text);

}  // namespace ostrel
