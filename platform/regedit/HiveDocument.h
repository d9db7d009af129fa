#pragma once

// The current user's hive as REGEDIT4 text. Every line the program does not change is kept byte for
// byte, comments and line endings included, so a hand-edited file survives every write.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ostrel::hive {

struct Value {
  std::uint32_t type = 0;
  std::string data;
  bool operator==(const Value&) const = default;
};

using NamedValues = std::vector<std::pair<std::string, Value>>;

// The text is not a hive we can read: what is wrong, and on which 1-based line.
class SyntaxError : public std::runtime_error {
 public:
  SyntaxError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Key paths are relative to HKEY_CURRENT_USER ("" is the root itself), components joined by "\".
// Key and value names match without regard to ASCII case and are written as first given.
class Document {
 public:
  Document();                                    // an empty hive
  static Document Parse(std::string_view text);  // throws SyntaxError
  std::string Text() const;

  // The values of the key, or nothing when the key does not exist.
  std::optional<NamedValues> KeyValues(std::string_view path) const;
  // Adds the key and each missing parent; false when it already existed.
  bool AddKey(std::string_view path);
  // False when the key does not exist.
  bool SetValue(std::string_view path, const std::string& name, const Value& value);

 private:
  struct Entry {  // one value, or a run of comment and blank lines
    std::string text;
    bool isValue = false;
    std::string name;
    Value value;
  };
  struct Section {
    std::string path;
    std::string text;  // the header line
    std::vector<Entry> entries;
  };

  class Parser;
  Section* Find(std::string_view path);
  const Section* Find(std::string_view path) const;
  Section& AppendSection(std::string_view path);
  Section& PushSection(Section section);
  std::string& LastText();
  void EndWithNewline(std::string& text) const;

  std::string preamble_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded path to its place in sections_
  std::string eol_ = "\n";
};

bool SameName(std::string_view a, std::string_view b);

}  // namespace ostrel::hive
