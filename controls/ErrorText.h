#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace ostrel {

// The message as the error box shows it: a "." is appended when the last byte sorts after ".".
std::string ErrorBoxText(std::string_view message);

// The message of an error that escaped a handler: the exception's own text, "Out of memory" for an allocation
// failure, "Unknown error" for anything that is not an exception.
std::string MessageOf(std::exception_ptr error);

// The executable's file name as the title rule takes it: the text after the last path separator ('/' and, on
// Windows, '\', never a double-byte character's second byte), cut at its first ".". Letter case is the toolkit's,
// which knows the text's encoding.
std::string ExecutableFileTitle(std::string_view executablePath);

}  // namespace ostrel
