#pragma once
// Counts every heap allocation of the benchmark program that includes this header (include it
// from exactly one source file of a program: it replaces the global operator new and delete).
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> gAllocations{0};
// Out of line, so that the compiler does not pair an inlined delete with the wrong allocator.
[[gnu::noinline]] inline void FreeBlock(void* p) noexcept { std::free(p); }
inline long Allocations() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t size) {
  bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) {
  bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p) noexcept { bench::FreeBlock(p); }
void operator delete[](void* p) noexcept { bench::FreeBlock(p); }
void operator delete(void* p, std::size_t) noexcept { bench::FreeBlock(p); }
void operator delete[](void* p, std::size_t) noexcept { bench::FreeBlock(p); }
void operator delete(void* p, std::align_val_t) noexcept { bench::FreeBlock(p); }
void operator delete[](void* p, std::align_val_t) noexcept { bench::FreeBlock(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { bench::FreeBlock(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { bench::FreeBlock(p); }
