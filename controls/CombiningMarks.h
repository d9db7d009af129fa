#pragma once

namespace ostrel {

// True for a combining mark (general category Mn, Mc or Me): a code point that a text layout stacks on the
// character before it.
bool IsCombiningMark(char32_t code);

}  // namespace ostrel
