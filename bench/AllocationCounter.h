#pragma once
// Counts heap allocations by replacing the global allocation functions. Include it in exactly one
// source file of a benchmark program.
#include <atomic>
#include <cstdlib>
#include <new>

// GCC takes the malloc/free pair inside the replacements for a mismatch once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench_alloc {
inline std::atomic<long long> count{0};
}  // namespace bench_alloc

void* operator new(std::size_t n) {
  bench_alloc::count.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// Heap allocations made so far by this process.
inline long long HeapAllocations() { return bench_alloc::count.load(std::memory_order_relaxed); }
