#include "controls/ErrorText.h"

#include <new>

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
#ifdef _WIN32
  constexpr std::string_view kSeparators = "/\\";
#else
  constexpr std::string_view kSeparators = "/";
#endif
  const std::size_t separator = executablePath.find_last_of(kSeparators);
  std::string_view name = separator == std::string_view::npos ? executablePath : executablePath.substr(separator + 1);
  return std::string(name.substr(0, name.find('.')));
}

}  // namespace ostrel
