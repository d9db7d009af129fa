#pragma once

// Running out of memory on demand: while an AllocationLimit lives, every allocation larger than its limit
// throws std::bad_alloc, as it would on a machine without the memory. It replaces the program's operator new.

#include <cstddef>

namespace ostrel::test {

class AllocationLimit {
 public:
  explicit AllocationLimit(std::size_t largest);
  ~AllocationLimit();
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;
};

}  // namespace ostrel::test
