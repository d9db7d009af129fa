/*
 * Searches paths by stepping from character to character, as only such a walk tells a delimiter
 * from the second byte of a double-byte character. Both searches share one test, and
 * EndsWithDelimiter builds on LastDelimiter.
 */
#include "platform/PathCharacters.h"

namespace ostrel {
namespace {

// Whether the character at at is a single byte that delimiters holds.
bool IsDelimiterAt(std::string_view path, std::size_t at, std::string_view delimiters, unsigned codePage) {
  return NextCharacter(path, at, codePage) == at + 1 && delimiters.find(path[at]) != std::string_view::npos;
}

}  // namespace

std::size_t FindDelimiter(std::string_view path, std::string_view delimiters, std::size_t from, unsigned codePage) {
  // The walk starts at 0 even for a larger from, which might point into the middle of a character.
  for (std::size_t at = 0; at < path.size(); at = NextCharacter(path, at, codePage)) {
    if (at >= from && IsDelimiterAt(path, at, delimiters, codePage)) return at;
  }
  return std::string_view::npos;
}

std::size_t LastDelimiter(std::string_view path, std::string_view delimiters, unsigned codePage) {
  std::size_t last = std::string_view::npos;
  for (std::size_t at = 0; at < path.size(); at = NextCharacter(path, at, codePage)) {
    if (IsDelimiterAt(path, at, delimiters, codePage)) last = at;
  }
  return last;
}

bool EndsWithDelimiter(std::string_view path, std::string_view delimiters, unsigned codePage) {
  // npos is ruled out first: npos + 1 wraps to 0, which would match the size of an empty path.
  const std::size_t last = LastDelimiter(path, delimiters, codePage);
  return last != std::string_view::npos && last + 1 == path.size();
}

}  // namespace ostrel
