#pragma once
// Counts every heap allocation of a benchmark program, so that a benchmark can report how many
// a steady-state frame makes (the target is none). The replaced operators cover the engine's
// containers, coroutine frames that miss the pool and anything a hook allocates. Include this
// in the one source file of a benchmark program.
#include <cstdlib>
#include <new>

namespace zarq::bench {
inline std::size_t allocations = 0;
}  // namespace zarq::bench

// Not inlined: GCC would otherwise see free() meet a pointer from operator new and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++zarq::bench::allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
