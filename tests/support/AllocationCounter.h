#pragma once
// Counts heap allocations through a replaced global operator new, for code that promises to
// allocate nothing once warmed up. Include it from exactly one source file of a test binary.
#include <atomic>
#include <cstdlib>
#include <new>

namespace engine::test {

inline std::atomic<long long> g_allocations{0};

/// The allocations made since it was created.
class AllocationCounter {
 public:
  AllocationCounter() : _start(g_allocations.load()) {}
  /// Calls of operator new since construction.
  long long Count() const { return g_allocations.load() - _start; }

 private:
  long long _start;
};

}  // namespace engine::test

void* operator new(std::size_t size) {
  ++engine::test::g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The pair is malloc/free underneath; GCC cannot see that through the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
