#pragma once
// Memory for timed routines' coroutine frames. Frames come in a few sizes and are started and
// finished all through play; a free list per size class keeps that off the global heap once
// the pool has grown to the game's working set. The engine runs on one thread.
#include <cstddef>
#include <memory>
#include <vector>

namespace zarq {

class FramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Release(void* frame, std::size_t size);
  // Gives every size class up to `size` bytes its first chunks, if it has none yet: the small
  // frames and actions a scene makes in play then take none from the heap.
  static void Prepare(std::size_t size);

 private:
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled
  static constexpr std::size_t kChunksPerBlock = 64;

  struct FreeChunk {
    FreeChunk* next;
  };
  struct State {
    FreeChunk* free[kClasses] = {};
    std::vector<std::unique_ptr<std::byte[]>> blocks;
  };
  static State& state();
  static void Grow(std::size_t sizeClass);
};

}  // namespace zarq
