/*
 * Holds a registry text file as a preamble and a list of keys, each with its own text and entries,
 * so that a change rewrites only the pieces it touches and Text joins them all in file order.
 * After the header line, Run passes lines to ReadLine, which chooses by the first character
 * whether they are filler, a key or a value; what fits no form ends the parse with a SyntaxError.
 * Keys are found through an index of folded paths that PushSection fills, so parsed and appended
 * sections both go through it.
 */
#include "platform/regedit/HiveDocument.h"

#include <algorithm>
#include <unordered_set>

#include "platform/regedit/HiveValueText.h"

namespace ostrel::hive {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";  // Notepad puts it in front of UTF-8

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string_view TrimStart(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// "A\B\C" gives "A\B", and "A" gives the empty path of the root, where the recursion in AddKey
// ends.
std::string_view Parent(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

// Appended piece by piece: a temporary joined in front of the path makes GCC 12 warn of overlapping copies.
std::string SectionHeader(std::string_view path, const std::string& eol) {
  std::string header = "[";
  header += kRoot;
  if (!path.empty()) {
    header += '\\';
    header += path;
  }
  header += ']';
  return header + eol;
}

// The name as the registry compares it: without regard to ASCII case.
std::string Folded(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), Lower);
  return folded;
}

// The text must end with a newline, which AppendSection sees to first. "REGEDIT4\n\n" gives true,
// "REGEDIT4\n" false.
bool LastLineBlank(std::string_view text) {
  text.remove_suffix(1);                           // the newline that ends the last line
  const std::size_t start = text.rfind('\n') + 1;  // npos + 1 == 0
  return TrimEnd(text.substr(start)).empty();
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Reads the text line by line; each piece keeps its own bytes, line ends included.
class Document::Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Document Run() {
    Document document;
    std::string_view content;
    if (!NextLine(&content) || !IsHeader(content)) throw SyntaxError(1, "the first line must be REGEDIT4");
    // Lines added later take the line end of the first line; lines already there keep their own.
    if (raw_.size() >= 2 && raw_[raw_.size() - 2] == '\r') document.eol_ = "\r\n";
    document.preamble_ = raw_;
    while (NextLine(&content)) ReadLine(document, TrimStart(content));
    return document;
  }

 private:
  static bool IsHeader(std::string_view content) {
    // The mark is skipped only for the comparison: preamble_ takes the raw line, so Text writes it
    // back.
    if (content.starts_with(kUtf8ByteOrderMark)) content.remove_prefix(kUtf8ByteOrderMark.size());
    return content == kHeader;
  }

  // Sets raw_ to the line with its line end, to be kept, and content to the line without it or
  // trailing blanks, to be parsed. A last line without a newline still counts.
  bool NextLine(std::string_view* content) {
    if (pos_ == text_.size()) return false;
    const std::size_t newline = text_.find('\n', pos_);
    const std::size_t end = newline == std::string_view::npos ? text_.size() : newline + 1;
    raw_ = text_.substr(pos_, end - pos_);
    *content = TrimEnd(newline == std::string_view::npos ? raw_ : raw_.substr(0, raw_.size() - 1));
    pos_ = end;
    ++line_;
    return true;
  }

  void ReadLine(Document& document, std::string_view content) {
    if (content.empty() || content.front() == ';') return AddFiller(document);
    if (content.front() == '[') return AddSection(document, content);
    if (content.front() == '"' || content.front() == '@') return AddValue(document, content);
    throw SyntaxError(line_, "expected [key], \"name\"=value, a ; comment or a blank line");
  }

  void AddFiller(Document& document) {
    if (document.sections_.empty()) {
      document.preamble_ += raw_;
      return;
    }
    auto& entries = document.sections_.back().entries;
    // Neighbouring comment and blank lines share one entry; a new one starts only after a value or
    // right below the key line.
    if (entries.empty() || entries.back().isValue) entries.emplace_back();
    entries.back().text += raw_;
  }

  void AddSection(Document& document, std::string_view content) {
    // A lone "[" fails here too, so content has at least two characters and the size below cannot
    // wrap around.
    if (content.back() != ']') throw SyntaxError(line_, "a key line must end with ]");
    std::string_view name = content.substr(1, content.size() - 2);
    if (!name.empty() && name.front() == '-') {
      throw SyntaxError(line_, "deleting a key ([-...]) has no meaning in this file");
    }
    const std::size_t slash = name.find('\\');
    if (!SameName(name.substr(0, slash), kRoot)) {
      throw SyntaxError(line_, "the key is not under HKEY_CURRENT_USER");
    }
    // Without a backslash the path is empty and means the root itself. "HKEY_CURRENT_USER\" also
    // leaves an empty path, but is refused below.
    const std::string_view path = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    if (slash != std::string_view::npos &&
        (path.empty() || path.front() == '\\' || path.back() == '\\' || path.find("\\\\") != path.npos)) {
      throw SyntaxError(line_, "a key name in the path is empty");
    }
    if (document.Find(path) != nullptr) throw SyntaxError(line_, "this key is already listed above");
    document.PushSection(Section{std::string(path), std::string(raw_), {}});
    valueNames_.clear();
  }

  void AddValue(Document& document, std::string_view content) {
    if (document.sections_.empty()) throw SyntaxError(line_, "a value line before any [key]");
    // Continuation lines move line_ on, so errors in the whole value name the line where it
    // starts.
    const int first = line_;
    Entry entry{std::string(raw_), true, {}, {}};
    std::string data(content.substr(ParseValueName(content, line_, &entry.name)));
    if (IsHexData(data)) {
      // A backslash at the end joins the next line without its indent: "hex:01,\" and "  02"
      // become "hex:01,02". entry.text still collects the raw lines.
      while (!data.empty() && data.back() == '\\') {
        data.pop_back();
        std::string_view next;
        if (!NextLine(&next)) throw SyntaxError(line_, "the value goes on past the end of the file");
        entry.text += raw_;
        data += TrimStart(next);
      }
    }
    entry.value = ParseValueData(data, first);
    // Names that differ only in ASCII case clash, as SetValue could reach only the first of them.
    if (!valueNames_.insert(Folded(entry.name)).second) {
      throw SyntaxError(first, "this value is already listed above in the same key");
    }
    document.sections_.back().entries.push_back(std::move(entry));
  }

  std::string_view text_;
  // Changes with every NextLine, so a piece must copy it before reading on.
  std::string_view raw_;
  std::size_t pos_ = 0;
  int line_ = 0;
  std::unordered_set<std::string> valueNames_;  // of the key being read, folded
};

Document::Document() : preamble_(std::string(kHeader) + "\n\n") {}

Document Document::Parse(std::string_view text) { return Parser(text).Run(); }

std::string Document::Text() const {
  std::string text = preamble_;
  for (const Section& section : sections_) {
    text += section.text;
    for (const Entry& entry : section.entries) text += entry.text;
  }
  return text;
}

// The index holds positions, not pointers, so it stays right when sections_ grows.
const Document::Section* Document::Find(std::string_view path) const {
  const auto found = sectionIndex_.find(Folded(path));
  return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

Document::Section* Document::Find(std::string_view path) {
  // Without as_const this overload would call itself for ever.
  return const_cast<Section*>(std::as_const(*this).Find(path));
}

std::optional<NamedValues> Document::KeyValues(std::string_view path) const {
  const Section* section = Find(path);
  // The root exists even without a line of its own and then has no values; any other unlisted path
  // is no key.
  if (section == nullptr && !path.empty()) return std::nullopt;
  NamedValues values;
  if (section == nullptr) return values;
  for (const Entry& entry : section->entries) {
    if (entry.isValue) values.emplace_back(entry.name, entry.value);
  }
  return values;
}

// The piece that Text writes last, and so the one that new text at the end of the file will
// follow.
std::string& Document::LastText() {
  if (sections_.empty()) return preamble_;
  Section& last = sections_.back();
  return last.entries.empty() ? last.text : last.entries.back().text;
}

void Document::EndWithNewline(std::string& text) const {
  if (!text.empty() && text.back() != '\n') text += eol_;
}

Document::Section& Document::AppendSection(std::string_view path) {
  std::string& last = LastText();
  // Must come before LastLineBlank, which takes the final character for a newline.
  EndWithNewline(last);
  const std::string separator = LastLineBlank(last) ? "" : eol_;
  return PushSection(Section{std::string(path), separator + SectionHeader(path, eol_), {}});
}

Document::Section& Document::PushSection(Section section) {
  // Before the push, size() is the position the section will get; the path must also be read
  // before the move empties it.
  sectionIndex_.emplace(Folded(section.path), sections_.size());
  sections_.push_back(std::move(section));
  return sections_.back();
}

bool Document::AddKey(std::string_view path) {
  if (path.empty() || Find(path) != nullptr) return false;
  // Parents come first: adding "A\B" to an empty document appends [HKEY_CURRENT_USER\A], then
  // [HKEY_CURRENT_USER\A\B]. It stops at the first parent already listed.
  AddKey(Parent(path));
  AppendSection(path);
  return true;
}

bool Document::SetValue(std::string_view path, const std::string& name, const Value& value) {
  Section* section = Find(path);
  if (section == nullptr) {
    if (!path.empty()) return false;
    section = &AppendSection(path);  // the root always exists, with or without its own [key] line
  }
  auto& entries = section->entries;
  for (Entry& entry : entries) {
    if (entry.isValue && SameName(entry.name, name)) {
      entry.value = value;
      // Formats with the entry's own name, so the spelling in the file survives a caller's
      // different case.
      entry.text = FormatValue(entry.name, value, eol_);
      return true;
    }
  }
  auto lastValue = std::find_if(entries.rbegin(), entries.rend(), [](const Entry& e) { return e.isValue; });
  // With no value yet this is begin(), so the new one goes right below the key line, ahead of any
  // comments.
  const auto at = lastValue.base();  // just after the last value, before trailing blank lines
  // The piece in front may be the file's last line, without a newline; the new value would
  // otherwise run on from it.
  EndWithNewline(at == entries.begin() ? section->text : std::prev(at)->text);
  entries.insert(at, Entry{FormatValue(name, value, eol_), true, name, value});
  return true;
}

}  // namespace ostrel::hive
