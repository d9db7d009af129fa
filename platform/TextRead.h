#pragma once

// A file's text as the system's reads hand it over, chunk by chunk: the bytes up to the first NUL and no more than
// a limit. Notepad marks what it saves as "Unicode" with a byte-order mark: a file that starts with the UTF-16 mark
// (FF FE little-endian, FE FF big-endian) is UTF-16, read up to its first NUL character and handed over as UTF-8;
// the UTF-8 mark (EF BB BF) is left out. The limit counts the bytes handed over, so whoever shows no more than
// that much reads no more than that much, in any form.

#include <cstddef>
#include <span>
#include <string>

namespace ostrel {

class TextRead {
 public:
  explicit TextRead(std::size_t limit) : limit_(limit) {}

  // Where the next read puts its bytes, no more than most of them; empty once the text is whole.
  std::span<char> Room(std::size_t most);
  // The read put got bytes there, 0 at the end of the file. False once the text is whole.
  bool Took(std::size_t got);
  // The text, at most limit bytes: a UTF-8 character may end cut there, as in any file read up to a limit.
  std::string Text() &&;

 private:
  enum class Form { kUndecided, kBytes, kUtf8Marked, kUtf16Little, kUtf16Big };

  std::size_t RawLimit() const;
  void Decide(bool ended);
  void EndAtNul();

  std::size_t limit_;
  std::string raw_;
  std::size_t taking_ = 0;   // where the room handed out starts
  std::size_t scanned_ = 0;  // bytes looked through for the NUL
  Form form_ = Form::kUndecided;
  bool whole_ = false;
};

}  // namespace ostrel
