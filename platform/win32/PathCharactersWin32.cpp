/*
 * Steps over one path character: two bytes for a DBCS pair that is complete, otherwise one.
 */
#include "platform/PathCharacters.h"

#include <windows.h>

namespace ostrel {

std::size_t NextCharacter(std::string_view path, std::size_t at, unsigned codePage) {
  const bool lead = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(path[at]));
  return at + (lead && at + 1 < path.size() && path[at + 1] != '\0' ? 2 : 1);
}

}  // namespace ostrel
