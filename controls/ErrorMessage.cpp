#include "controls/ErrorMessage.h"

#include <new>

namespace ostrel {

std::string ErrorMessage(std::exception_ptr error) {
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

}  // namespace ostrel
