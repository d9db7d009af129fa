/*
 * Turns a day file's bytes into lines that own their text, and trims a UTF-8 character cut off at
 * the end of a limited read.
 */
#include "appointments/DayFileText.h"

#include "platform/LineBreaks.h"

namespace ostrel {
namespace {

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;

// How many bytes the UTF-8 character that starts with lead takes; 1 for anything that starts none.
std::size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<std::string> DayFileLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&lines](std::string_view piece, bool) { lines.emplace_back(piece); });
  return lines;
}

std::string_view WithoutCutCharacter(std::string_view text) {
  std::size_t lead = text.size();
  // Steps back over at most three continuation bytes, the most a character can have after its lead
  // byte.
  while (lead > 0 && text.size() - lead < 3 &&
         (static_cast<unsigned char>(text[lead - 1]) & kContinuationMask) == kContinuation) {
    --lead;
  }
  if (lead == 0) return text;
  --lead;
  // "a" followed by E2 82 stops at E2, which needs three bytes where two are left, so only "a"
  // stays.
  return CharacterLength(static_cast<unsigned char>(text[lead])) > text.size() - lead ? text.substr(0, lead) : text;
}

}  // namespace ostrel
