#pragma once
// Counts every heap allocation of a benchmark program, so that a benchmark can report how many
// a steady-state frame makes (the target is none). The replaced operators cover the engine's
// containers, coroutine frames that miss the pool and anything a hook allocates. Include this
// in the one source file of a benchmark program.
//
// To find where they come from: a benchmark raises `traceAllocations` around what it counts,
// and with ZARQ_BENCH_TRACE_ALLOCATIONS set each such allocation writes its call stack to
// standard error (addresses; `addr2line -f -C -e PROGRAM` names them). A benchmark that leaves
// some runs out of its count says so after each with `TraceRunEnd`, so that the stacks of the
// runs it counted can be told from the rest.
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace zarq::bench {
inline std::size_t allocations = 0;
inline bool traceAllocations = false;

inline bool TracingAsked() {
  static const bool asked = std::getenv("ZARQ_BENCH_TRACE_ALLOCATIONS") != nullptr;
  return asked;
}

// Counts the allocations of `run()` and traces them when asked.
template <class Run>
std::size_t CountAllocations(Run&& run) {
  const std::size_t before = allocations;
  traceAllocations = TracingAsked();
  run();
  traceAllocations = false;
  return allocations - before;
}

inline void TraceRunEnd(bool counted) {
  if (!TracingAsked()) return;
  static const char kCounted[] = "run counted\n", kLeftOut[] = "run left out\n";
  [[maybe_unused]] const auto written =
      counted ? write(2, kCounted, sizeof kCounted - 1) : write(2, kLeftOut, sizeof kLeftOut - 1);
}

[[gnu::noinline]] inline void TraceAllocation() {
  traceAllocations = false;  // backtrace may allocate the first time
  void* frames[32];
  const int depth = backtrace(frames, 32);
  static const char kLine[] = "allocation:\n";
  [[maybe_unused]] const auto written = write(2, kLine, sizeof kLine - 1);
  backtrace_symbols_fd(frames, depth, 2);
  traceAllocations = true;
}
}  // namespace zarq::bench

// Not inlined: GCC would otherwise see free() meet a pointer from operator new and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++zarq::bench::allocations;
  if (zarq::bench::traceAllocations) zarq::bench::TraceAllocation();
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
