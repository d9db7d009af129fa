/*
 * Replaces the global operator new and delete with malloc and free behind one program-wide
 * ceiling, which an AllocationLimit sets and its destructor lifts.
 */
#include "tests/appointments/AllocationLimit.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace ostrel::test {
namespace {

std::size_t largestAllowed = std::numeric_limits<std::size_t>::max();

void* Allocate(std::size_t size) {
  // Each request is judged alone, not the running total; one of exactly the limit passes.
  if (size > largestAllowed) throw std::bad_alloc();
  // malloc(0) may return null, but operator new must not.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

AllocationLimit::AllocationLimit(std::size_t largest) { largestAllowed = largest; }

// Goes back to no limit, not to the earlier value, so limits do not nest.
AllocationLimit::~AllocationLimit() { largestAllowed = std::numeric_limits<std::size_t>::max(); }

}  // namespace ostrel::test

// Every replaceable form that pairs with these, so a sanitizer sees malloc and free on both sides.
void* operator new(std::size_t size) { return ostrel::test::Allocate(size); }
void* operator new[](std::size_t size) { return ostrel::test::Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
