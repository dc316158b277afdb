// Replaces the global allocation functions, to count the calls.
#include <cstdlib>
#include <new>

#include "bench.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t bench::AllocationCount() { return allocations; }

// The sanitizers bring their own, and nothing is measured under them.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif
