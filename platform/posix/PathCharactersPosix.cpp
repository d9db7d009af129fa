/*
 * Steps one byte on, whatever the text or last argument.
 */
#include "platform/PathCharacters.h"

namespace ostrel {

std::size_t NextCharacter(std::string_view, std::size_t at, unsigned) { return at + 1; }

}  // namespace ostrel
