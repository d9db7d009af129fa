#pragma once

#include <stdexcept>
#include <string>

namespace ostrel {

// The errors Ostrel shows to the user; what() is the exact text of the message.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised by the registry wrapper and by the settings hive behind it.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// Raised when a file cannot be opened for reading: "Cannot open file <path>".
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// Raised by folder creation: "Unable to create directory"; and on Windows when the folder dialog's starting drive
// cannot be entered.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace ostrel
