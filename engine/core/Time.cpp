#include "engine/core/Time.h"

#include <algorithm>

namespace zarq {

int Time::BeginFrame(double realDelta) {
  unscaledDelta_ = std::clamp(realDelta, 0.0, kMaxFrameTime);
  delta_ = unscaledDelta_ * scale_;
  realTime_ += unscaledDelta_;
  time_ += delta_;
  ++frameCount_;
  accumulator_ += delta_;
  // A tolerance keeps 50 steps in a second of 1/60 s frames despite rounding.
  constexpr double kTolerance = 1e-9;
  int steps = 0;
  while (accumulator_ + kTolerance >= kPhysicsStep) {
    accumulator_ -= kPhysicsStep;
    ++steps;
  }
  if (accumulator_ < 0.0) accumulator_ = 0.0;
  return steps;
}

void Time::BeginPhysicsStep() {
  inPhysicsStep_ = true;
  ++physicsSteps_;
  physicsTime_ += kPhysicsStep;
}

}  // namespace zarq
