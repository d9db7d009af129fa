// Any bytes as the hive file: a hive or a syntax error, never a crash, hang or leak. A hive that parses
// writes back unchanged, and after edits it writes text that reads back as exactly the edited keys and values.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/regedit/HiveDocument.h"

namespace {

using ostrel::hive::Document;
using ostrel::hive::SyntaxError;
using ostrel::hive::Value;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "hive round trip broken: %s\n", what);
  std::abort();
}

int LineCount(std::string_view text) {
  int lines = 1;
  for (const char c : text) lines += c == '\n';
  return lines;
}

// The key paths the text's [key] lines name. In text that parses, a line that opens with "[" is always a key
// line: a hex continuation line holding one would not have parsed.
std::set<std::string> KeyLines(std::string_view text) {
  std::set<std::string> paths = {""};
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == text.npos ? text.size() : newline + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') continue;
    line = line.substr(1, line.size() - 2);
    const std::size_t slash = line.find('\\');
    paths.insert(slash == line.npos ? "" : std::string(line.substr(slash + 1)));
  }
  return paths;
}

// Every value form the writer has: quoted text, dword, hex, hex(N), including the awkward cases.
Value EditedValue(std::string_view text, std::size_t seed) {
  const std::string bytes(text.substr(seed % (text.size() + 1), 1 + seed % 97));
  switch (seed % 8) {
    case 0: return {1, bytes + '\0'};                        // text: quoted unless it holds NUL, CR or LF
    case 1: return {1, bytes};                               // text without its NUL: hex(1)
    case 2: return {4, std::string("\x78\x56\x34\x12", 4)};  // dword
    case 3: return {4, bytes};                               // a dword of another size: hex(4)
    case 4: return {3, bytes};                               // binary
    case 5: return {0, ""};                                  // REG_NONE, empty
    case 6: return {2, "%HOME%\\x\0"};                       // REG_EXPAND_SZ
    default: return {static_cast<std::uint32_t>(seed * 2654435761u), bytes};
  }
}

// A name the registry calls accept: no NUL, CR or LF; "" is the key's default value.
std::string EditedName(std::string_view text, std::size_t seed) {
  std::string name;
  for (const char c : text.substr(seed % (text.size() + 1), seed % 13)) {
    if (c != '\0' && c != '\r' && c != '\n') name += c;
  }
  return seed % 5 == 0 ? name + "\"\\" : name;
}

void CheckReadsBackAs(const Document& expected, const std::string& written, const std::set<std::string>& paths) {
  const Document reread = Document::Parse(written);  // a syntax error here aborts the run: it is a finding
  Require(reread.Text() == written, "re-read text differs from what was written");
  std::set<std::string> all = paths;
  all.merge(KeyLines(written));
  for (const std::string& path : all) {
    Require(reread.KeyValues(path) == expected.KeyValues(path), "a key reads back with other values");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Document document;
  try {
    document = Document::Parse(text);
  } catch (const SyntaxError& error) {
    Require(error.line() >= 1 && error.line() <= LineCount(text), "syntax error names a line outside the text");
    return 0;
  }
  Require(document.Text() == text, "an untouched hive does not write back byte for byte");
  std::set<std::string> paths = KeyLines(text);
  CheckReadsBackAs(document, document.Text(), paths);

  // Edit: overwrite or add a value in a few existing keys, add a new key with a value, and read it all back.
  std::size_t seed = size;
  for (const char c : text.substr(0, 64)) seed = seed * 31 + static_cast<unsigned char>(c);
  int edits = 0;
  for (const std::string& path : paths) {
    if (++edits > 4) break;
    std::optional<ostrel::hive::NamedValues> before = document.KeyValues(path);
    const std::string name =
        before && !before->empty() && seed % 3 == 0 ? before->front().first : EditedName(text, seed);
    Require(document.SetValue(path, name, EditedValue(text, seed)) == (before.has_value()), "SetValue result");
    seed = seed * 6364136223846793005u + 1442695040888963407u;
  }
  const std::string added = (paths.size() > 1 ? *paths.rbegin() + "\\" : std::string()) + "Fuzz\\New";
  document.AddKey(added);
  Require(document.SetValue(added, EditedName(text, seed), EditedValue(text, seed >> 7)), "new key has no values");
  paths.insert(added);
  CheckReadsBackAs(document, document.Text(), paths);
  return 0;
}
