/*
 * Matches from left to right without recursion, going back only to the last star seen.
 */
#include "platform/posix/WildcardMatch.h"

namespace ostrel {

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starAt = std::string_view::npos;  // where the last "*" was, to widen its run on a mismatch
  std::size_t starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      starName = n;
    } else if (starAt != std::string_view::npos) {
      // The star takes one more character: for "*ab" on "aab", b fails on the second a, so
      // matching resumes there with the pattern's a.
      p = starAt + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace ostrel
