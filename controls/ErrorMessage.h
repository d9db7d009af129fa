#pragma once

#include <exception>
#include <string>

namespace ostrel {

// The message of an error as the user is told it: the error's own text, "Out of memory" when memory ran out,
// "Unknown error" for anything that carries no text. Never throws but for want of memory.
std::string ErrorMessage(std::exception_ptr error);

}  // namespace ostrel
