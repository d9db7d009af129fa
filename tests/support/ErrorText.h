#pragma once

#include <string>

#include "platform/Errors.h"

namespace ostrel::test {

// The message of the error that action raises, or "(no error)".
template <typename Action>
std::string ErrorText(Action&& action) {
  try {
    action();
  } catch (const Exception& error) {
    return error.what();
  }
  return "(no error)";
}

}  // namespace ostrel::test
