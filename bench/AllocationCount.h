#pragma once
// Counts every heap allocation of the benchmark program that includes this header, where the
// heap hands it out: at malloc, calloc, realloc and the aligned allocators, so that SDL, Xlib,
// the codecs and the C++ library are counted as well as the program's own operator new (which
// calls malloc). Include it from exactly one source file of a program: it replaces those
// functions of the C library for the whole process, passing each call on to glibc's own.
#include <cerrno>
#include <cstddef>

#include <atomic>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace bench {
inline std::atomic<long> gAllocations{0};
inline thread_local long tThreadAllocations = 0;

inline void CountAllocation() {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  ++tThreadAllocations;
}
// Of every thread of the process.
inline long Allocations() { return gAllocations.load(std::memory_order_relaxed); }
// Of the calling thread (the frame loop's, for a frame's own allocations).
inline long ThreadAllocations() { return tThreadAllocations; }
}  // namespace bench

extern "C" void* malloc(std::size_t size) {
  bench::CountAllocation();
  return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
  bench::CountAllocation();
  return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, std::size_t size) {
  bench::CountAllocation();
  return __libc_realloc(block, size);
}
extern "C" void* memalign(std::size_t alignment, std::size_t size) {
  bench::CountAllocation();
  return __libc_memalign(alignment, size);
}
extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) {
  bench::CountAllocation();
  return __libc_memalign(alignment, size);
}
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
  bench::CountAllocation();
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *block = p;
  return 0;
}
