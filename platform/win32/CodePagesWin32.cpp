/*
 * Decodes bytes of a given code page, or of the system's ANSI one, into UTF-16 text.
 */
#include "platform/CodePages.h"

#include <windows.h>

namespace ostrel {
namespace {

std::u16string Decode(std::string_view bytes, UINT codePage) {
  // The system call treats a length of zero as an error.
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  // The first call only measures; the second fills the buffer, whose char16_t units match Windows'
  // 16-bit wchar_t.
  std::u16string text(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0)),
                      u'\0');
  text.resize(static_cast<std::size_t>(MultiByteToWideChar(
      codePage, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

unsigned AnsiCodePage() { return GetACP(); }

std::u16string DecodeCodePage(std::string_view bytes, unsigned codePage) { return Decode(bytes, codePage); }

std::u16string DecodeAnsi(std::string_view bytes) { return Decode(bytes, CP_ACP); }

}  // namespace ostrel
