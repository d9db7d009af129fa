/*
 * Collects a file's raw bytes chunk by chunk and turns them into text at the end. The caller
 * alternates Room and Took until Took returns false or Room is empty, then calls Text once, as it
 * may move the buffer out. Took settles the form from the leading bytes first, since both the NUL
 * search and the raw byte limit depend on it.
 */
#include "platform/TextRead.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/Utf8.h"

namespace ostrel {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
constexpr char16_t kReplacement = 0xFFFD;

// Stops at the largest value, so that a huge limit cannot wrap round to a tiny one.
std::size_t SaturatedSum(std::size_t a, std::size_t b) {
  return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max() : a + b;
}

// True when the bytes read so far could still become the mark.
bool MayBecome(std::string_view read, std::string_view mark) {
  return read.size() < mark.size() && mark.starts_with(read);
}

std::u16string Units(std::string_view bytes, bool little) {
  std::u16string units;
  units.reserve(bytes.size() / 2 + 1);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(little ? first | second << 8 : first << 8 | second));
  }
  if (bytes.size() % 2 != 0) units.push_back(kReplacement);  // half a character at the end of the file
  return units;
}

}  // namespace

std::span<char> TextRead::Room(std::size_t most) {
  // A most of 0 gives no room either, and so ends the reading for good.
  const std::size_t wanted = whole_ || raw_.size() >= RawLimit() ? 0 : std::min(most, RawLimit() - raw_.size());
  if (wanted == 0) {
    whole_ = true;
    return {};
  }
  taking_ = raw_.size();
  raw_.resize(taking_ + wanted);
  return {raw_.data() + taking_, wanted};
}

bool TextRead::Took(std::size_t got) {
  // Drops the unused end of the room, so that raw_ holds only bytes that were read.
  raw_.resize(taking_ + got);
  Decide(got == 0);
  EndAtNul();
  whole_ = whole_ || got == 0 || raw_.size() >= RawLimit();
  return !whole_;
}

std::string TextRead::Text() && {
  std::string text;
  if (form_ == Form::kUtf16Little || form_ == Form::kUtf16Big) {
    text = EncodeUtf8(Units(std::string_view(raw_).substr(kUtf16LittleMark.size()), form_ == Form::kUtf16Little));
  } else {
    text = std::move(raw_);
    if (form_ == Form::kUtf8Marked) text.erase(0, kUtf8Mark.size());
  }
  // The first read, made before the mark is known, may take more than the form needs.
  text.resize(std::min(text.size(), limit_));
  return text;
}

// Until the mark is told from the text, as much is read as the largest form needs.
std::size_t TextRead::RawLimit() const {
  switch (form_) {
    case Form::kBytes: return limit_;
    case Form::kUtf8Marked: return SaturatedSum(limit_, kUtf8Mark.size());
    default:  // a UTF-16 character is at least one byte of UTF-8
      // Serves both UTF-16 forms and the undecided one: a limit of 10 allows ten two-byte units
      // and the mark, 22 bytes.
      return SaturatedSum(SaturatedSum(limit_, limit_), kUtf16LittleMark.size());
  }
}

void TextRead::Decide(bool ended) {
  if (form_ != Form::kUndecided) return;
  const std::string_view read = raw_;
  if (read.starts_with(kUtf16LittleMark)) {
    form_ = Form::kUtf16Little;
  } else if (read.starts_with(kUtf16BigMark)) {
    form_ = Form::kUtf16Big;
  } else if (read.starts_with(kUtf8Mark)) {
    form_ = Form::kUtf8Marked;
  } else if (ended ||
             !(MayBecome(read, kUtf16LittleMark) || MayBecome(read, kUtf16BigMark) || MayBecome(read, kUtf8Mark))) {
    // FF alone waits for another byte unless the file has ended; FF 41 can no longer become a mark
    // and is plain bytes.
    form_ = Form::kBytes;
  }
  // Starting after the mark leaves the NUL search only the text's own units.
  if (form_ == Form::kUtf16Little || form_ == Form::kUtf16Big) scanned_ = kUtf16LittleMark.size();
}

void TextRead::EndAtNul() {
  if (form_ == Form::kUndecided) return;
  if (form_ == Form::kUtf16Little || form_ == Form::kUtf16Big) {
    // An odd last byte waits for the next chunk. scanned_ stays at the start of a unit, so zero
    // bytes from two neighbouring units never pass for a NUL.
    for (; scanned_ + 1 < raw_.size(); scanned_ += 2) {
      if (raw_[scanned_] == '\0' && raw_[scanned_ + 1] == '\0') {
        raw_.resize(scanned_);
        whole_ = true;
        return;
      }
    }
    return;
  }
  const void* nul = std::memchr(raw_.data() + scanned_, '\0', raw_.size() - scanned_);
  scanned_ = raw_.size();
  if (nul == nullptr) return;
  raw_.resize(static_cast<std::size_t>(static_cast<const char*>(nul) - raw_.data()));
  whole_ = true;
}

}  // namespace ostrel
