#pragma once
// Stepping a world by whole frames of a fixed length.
#include "engine/core/World.h"

namespace zarq::test {

inline constexpr double kFrame = 1.0 / 60.0;

inline void RunFrames(World& world, int frames, double frame = kFrame) {
  for (int i = 0; i < frames; ++i) world.Step(frame);
}

// As many frames as fit in `seconds`, rounded to the nearest whole frame.
inline void RunSeconds(World& world, double seconds, double frame = kFrame) {
  RunFrames(world, static_cast<int>(seconds / frame + 0.5), frame);
}

}  // namespace zarq::test
