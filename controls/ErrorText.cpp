#include "controls/ErrorText.h"

#include <new>

#include "platform/PathCharacters.h"

namespace ostrel {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
  return text;
}

std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    // A day file larger than memory can hold, most likely; the library's own text means nothing to a user.
    return "Out of memory";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

std::string ExecutableFileTitle(std::string_view executablePath) {
  const std::size_t separator = LastDelimiter(executablePath, kPathSeparators);
  std::string_view name = separator == std::string_view::npos ? executablePath : executablePath.substr(separator + 1);
  return std::string(name.substr(0, name.find('.')));
}

}  // namespace ostrel
