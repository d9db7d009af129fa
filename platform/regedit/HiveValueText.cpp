/*
 * Converts one registry value to REGEDIT4 text and back. FormatValue takes the quoted or dword
 * form only when that form can carry the exact bytes, and falls back to hex for the rest. Reading
 * goes in steps: ParseValueName consumes the name and the "=", IsHexData tells whether the data
 * may continue on further lines, and ParseValueData decodes the joined data. Malformed text throws
 * SyntaxError with the line number the caller passed in. No state is kept between calls.
 */
#include "platform/regedit/HiveValueText.h"

#include <cstdint>

#include "platform/RegistryCodes.h"

namespace ostrel::hive {
namespace {

using regapi::kRegBinary;
using regapi::kRegDword;
using regapi::kRegSz;

constexpr std::size_t kLineWidth = 80;
constexpr std::string_view kIndent = "  ";
constexpr char kHexDigits[] = "0123456789abcdef";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads up to maxDigits hex digits making up the whole of text.
bool ParseHex(std::string_view text, std::size_t maxDigits, std::uint32_t* number) {
  // The length limit also prevents overflow: eight digits exactly fill the 32 bits. On failure
  // *number stays untouched.
  if (text.empty() || text.size() > maxDigits) return false;
  std::uint32_t result = 0;
  for (char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return false;
    result = result << 4 | static_cast<std::uint32_t>(digit);
  }
  *number = result;
  return true;
}

// Escapes only what Unquote accepts after a backslash, so C:\a becomes "C:\\a". Line breaks pass
// through as they are, which is why FitsQuoted turns away data that has them.
std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted += '"';
}

// Reads a quoted text starting at text[0]; returns the index after the closing quote.
std::size_t Unquote(std::string_view text, int line, const char* what, std::string* out) {
  // Starts past the opening quote and appends to *out, so the caller passes an empty string.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') return i + 1;
    if (text[i] == '\\') {
      // The step comes before the size test, so a backslash as the last character is reported
      // instead of being read past.
      if (++i == text.size() || (text[i] != '\\' && text[i] != '"')) {
        throw SyntaxError(line, std::string("only \\\\ and \\\" may follow a backslash in a ") + what);
      }
    }
    *out += text[i];
  }
  throw SyntaxError(line, std::string("the ") + what + " has no closing quote");
}

bool FitsQuoted(const Value& value) {
  const std::string& data = value.data;
  // Exactly one NUL, at the very end, may be left out, because ParseValueData puts it back. "ab\0"
  // fits; "ab" without a NUL or "a\0b\0" must go out as hex to keep its bytes. The explicit length
  // 3 is needed because the literal starts with a NUL.
  return value.type == kRegSz && !data.empty() && data.back() == '\0' &&
         data.find_first_of(std::string_view("\0\r\n", 3)) == data.size() - 1;
}

std::string HexPrefix(std::uint32_t type) {
  if (type == kRegBinary) return "hex:";
  std::string digits;
  // Runs at least once, so type 0 gives "hex(0):" and not empty parentheses; 0x1a gives
  // "hex(1a):".
  do {
    digits.insert(digits.begin(), kHexDigits[type & 0xF]);
    type >>= 4;
  } while (type != 0);
  return "hex(" + digits + "):";
}

std::string FormatHex(std::string head, std::string_view bytes, const std::string& eol) {
  std::string text = std::move(head);
  // Columns are counted from the name onwards. After the 8 columns of "a"=hex: the first line
  // takes 23 bytes up to column 77, and each full continuation line takes 25. A head longer than
  // 76 columns gets its backslash before the first byte.
  std::size_t column = text.size();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const bool last = i + 1 == bytes.size();
    // Room for "xx," and the continuation backslash.
    if (column + 4 > kLineWidth) {
      text += "\\";
      text += eol;
      text += kIndent;
      column = kIndent.size();
    }
    const auto byte = static_cast<unsigned char>(bytes[i]);
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0xF];
    if (!last) text += ',';
    column += last ? 2 : 3;
  }
  return text + eol;
}

std::string ParseHexBytes(std::string_view list, int line) {
  std::string bytes;
  list = Trim(list);
  if (list.empty()) return bytes;
  // Two-digit bytes with commas take 3n - 1 characters, so this is exact for them: 11 characters
  // give room for 4 bytes.
  bytes.reserve(list.size() / 3 + 1);
  while (true) {
    const std::size_t comma = list.find(',');
    std::uint32_t byte = 0;
    // Without a comma, substr takes the rest of the list. An empty item fails here, so "01,02," is
    // an error, while a single digit such as "5" is accepted.
    if (!ParseHex(Trim(list.substr(0, comma)), 2, &byte)) {
      throw SyntaxError(line, "expected bytes as two hex digits separated by commas");
    }
    bytes += static_cast<char>(byte);
    if (comma == std::string_view::npos) return bytes;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

std::string FormatValue(const std::string& name, const Value& value, const std::string& eol) {
  std::string head = (name.empty() ? std::string("@") : Quote(name)) + "=";
  if (FitsQuoted(value)) {
    return head + Quote(std::string_view(value.data).substr(0, value.data.size() - 1)) + eol;
  }
  // A dword of any other size goes out as hex, which keeps its bytes and length.
  if (value.type == kRegDword && value.data.size() == 4) {
    std::uint32_t number = 0;
    // The data is little-endian, so it is gathered from the last byte: 78 56 34 12 becomes
    // dword:12345678.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(value.data[i]);
    std::string digits(8, '0');
    for (int i = 7; i >= 0; --i, number >>= 4) digits[i] = kHexDigits[number & 0xF];
    return head + "dword:" + digits + eol;
  }
  return FormatHex(head + HexPrefix(value.type), value.data, eol);
}

// The content must not be empty. Any first character but a quote is passed over as the
// one-character "@", and *name is then left as it was. The returned index may equal content.size()
// when nothing follows the "=".
std::size_t ParseValueName(std::string_view content, int line, std::string* name) {
  std::size_t end = 1;
  if (content.front() == '"') end = Unquote(content, line, "value name", name);
  while (end < content.size() && IsBlank(content[end])) ++end;
  if (end == content.size() || content[end] != '=') {
    throw SyntaxError(line, "expected \"=\" after the value name");
  }
  ++end;
  while (end < content.size() && IsBlank(content[end])) ++end;
  return end;
}

// Looks at three letters only, so a malformed hex form also counts and is refused later by
// ParseValueData. Leading blanks must be gone already, as they are after ParseValueName.
bool IsHexData(std::string_view data) { return StartsWithNoCase(data, "hex"); }

Value ParseValueData(std::string_view data, int line) {
  data = Trim(data);
  if (!data.empty() && data.front() == '"') {
    Value value{kRegSz, {}};
    const std::size_t end = Unquote(data, line, "text", &value.data);
    if (end != data.size()) throw SyntaxError(line, "unexpected characters after the closing quote");
    value.data += '\0';
    return value;
  }
  if (StartsWithNoCase(data, "dword:")) {
    std::uint32_t number = 0;
    if (!ParseHex(Trim(data.substr(6)), 8, &number)) {
      throw SyntaxError(line, "expected dword: followed by up to eight hex digits");
    }
    Value value{kRegDword, std::string(4, '\0')};
    // Stores the low byte first, the reverse of FormatValue: dword:1 becomes 01 00 00 00.
    for (int i = 0; i < 4; ++i) value.data[i] = static_cast<char>(number >> (8 * i) & 0xFF);
    return value;
  }
  if (StartsWithNoCase(data, "hex:")) return Value{kRegBinary, ParseHexBytes(data.substr(4), line)};
  if (StartsWithNoCase(data, "hex(")) {
    const std::size_t close = data.find("):");
    std::uint32_t type = 0;
    // The "):" cannot be found before index 4, so the length does not underflow; for "hex(7):" it
    // is 1.
    if (close == std::string_view::npos || !ParseHex(data.substr(4, close - 4), 8, &type)) {
      throw SyntaxError(line, "expected hex(N): with the type N in hex digits");
    }
    return Value{type, ParseHexBytes(data.substr(close + 2), line)};
  }
  if (data == "-") throw SyntaxError(line, "deleting a value (=-) has no meaning in this file");
  throw SyntaxError(line, "expected a value: \"text\", dword:, hex: or hex(N):");
}

}  // namespace ostrel::hive
