#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Utf8.h"  // the way back, EncodeUtf8

namespace ostrel {

// Bytes from day files, paths and the registry, as text for display: UTF-8 where the bytes are valid UTF-8,
// otherwise the ANSI code page of the system's user (platform/CodePages.h), as a program that is not Unicode wrote
// them there. A byte-order mark is part of the bytes and stays.

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The decoded text as UTF-16; the whole text decides which encoding it is: a file is written in one, and the
// longer the text, the less likely bytes of a code page happen to form UTF-8.
std::u16string DecodeToUtf16(std::string_view bytes);
// ... with codePage in place of the user's.
std::u16string DecodeToUtf16(std::string_view bytes, unsigned codePage);

}  // namespace ostrel
