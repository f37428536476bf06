/*
 * Serves memory for routine frames from free lists, one for each size class in steps of kGranule
 * bytes. Allocate takes the first chunk off a list, and Release puts it back for a later frame of
 * that class. Size zero and sizes above the largest class go to the heap. Nothing here locks, so
 * calls from several threads must not overlap.
 */
#include "engine/core/FramePool.h"

#include <algorithm>
#include <new>

namespace zarq {

FramePool::State& FramePool::state() {
  static State pool;
  return pool;
}

namespace {
// Under the address sanitizer every frame comes from the heap, so that a routine frame used
// after it was freed is caught instead of being recycled quietly.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif
}  // namespace

void FramePool::Grow(std::size_t sizeClass) {
  State& pool = state();
  FreeChunk*& head = pool.free[sizeClass - 1];
  const std::size_t chunkSize = sizeClass * kGranule;
  auto block = std::make_unique<std::byte[]>(chunkSize * kChunksPerBlock);
  // The link is stored in the free chunk itself, so the list needs no memory of its own. The chunk
  // cut last is handed out first.
  for (std::size_t i = 0; i < kChunksPerBlock; ++i) {
    auto* chunk = reinterpret_cast<FreeChunk*>(block.get() + i * chunkSize);
    chunk->next = head;
    head = chunk;
  }
  if (pool.blocks.empty()) pool.blocks.reserve(2 * kClasses);
  pool.blocks.push_back(std::move(block));
}

void FramePool::Prepare(std::size_t size) {
  if (!kPooled) return;
  const std::size_t classes = std::min((size + kGranule - 1) / kGranule, kClasses);
  // Classes that still have a free chunk are left as they are.
  for (std::size_t sizeClass = 1; sizeClass <= classes; ++sizeClass)
    if (!state().free[sizeClass - 1]) Grow(sizeClass);
}

void* FramePool::Allocate(std::size_t size) {
  if (!kPooled) return ::operator new(size);
  // Rounds up: a frame of kGranule + 1 bytes is class 2.
  const std::size_t sizeClass = (size + kGranule - 1) / kGranule;
  if (sizeClass == 0 || sizeClass > kClasses) return ::operator new(size);
  FreeChunk*& head = state().free[sizeClass - 1];
  if (!head) Grow(sizeClass);
  FreeChunk* chunk = head;
  head = chunk->next;
  return chunk;
}

// `size` must be the one given to Allocate, as it alone decides between the heap and a list, and
// which list.
void FramePool::Release(void* frame, std::size_t size) {
  if (!kPooled) {
    ::operator delete(frame);
    return;
  }
  const std::size_t sizeClass = (size + kGranule - 1) / kGranule;
  if (sizeClass == 0 || sizeClass > kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* chunk = static_cast<FreeChunk*>(frame);
  chunk->next = state().free[sizeClass - 1];
  state().free[sizeClass - 1] = chunk;
}

}  // namespace zarq
