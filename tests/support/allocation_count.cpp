/*
 * Replaces global allocation operators to count calls; the throwing form goes through the nothrow
 * form, so each request counts once, even if it fails.
 */
#include "tests/support/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t count = 0;
}

std::size_t contentkit::allocation_count() { return count; }

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++count;
  // `malloc(0)` may return null, which would look like exhausted memory.
  return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
