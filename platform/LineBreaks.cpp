/*
 * Rebuilds text piece by piece around one chosen line break, leaving the splitting and the NUL cut
 * to ForEachLine.
 */
#include "platform/LineBreaks.h"

namespace ostrel {

std::string WithBreaks(std::string_view text, std::string_view lineBreak) {
  std::string broken;
  broken.reserve(text.size() + text.size() / 8);
  ForEachLine(text, [&](std::string_view piece, bool ended) {
    broken += piece;
    if (ended) broken += lineBreak;
  });
  return broken;
}

}  // namespace ostrel
