#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "controls/TextDecoding.h"

namespace ostrel {

// Bytes as Qt text for display, by the rule of DecodeToUtf16.
QString DecodeText(std::string_view bytes);

// A path typed by the user, as the bytes the file system expects.
std::string EncodePath(const QString& path);

// Text shown by a control, back as bytes (UTF-8).
std::string EncodeText(const QString& text);

}  // namespace ostrel
