#include "platform/LineBreaks.h"

namespace ostrel {

std::string WithCrLfBreaks(std::string_view text) {
  std::string broken;
  broken.reserve(text.size() + text.size() / 8);
  ForEachLine(text, [&broken](std::string_view piece, bool ended) {
    broken += piece;
    if (ended) broken += "\r\n";
  });
  return broken;
}

}  // namespace ostrel
