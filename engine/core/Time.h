#pragma once
// Frame time, game time and real time. Game time runs at the global time scale; physics
// steps are fixed steps of game time, taken from an accumulator; real time ignores the scale.

namespace zarq {

class Time {
 public:
  static constexpr double kPhysicsStep = 0.02;
  static constexpr double kMaxFrameTime = 1.0 / 3.0;

  // Scaled seconds of this frame; inside a physics step, the step's length.
  float deltaTime() const { return static_cast<float>(inPhysicsStep_ ? kPhysicsStep : delta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  float fixedDeltaTime() const { return static_cast<float>(kPhysicsStep); }
  float timeScale() const { return scale_; }
  void SetTimeScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }

  // Game seconds since start-up (the sum of scaled frame times).
  double time() const { return inPhysicsStep_ ? physicsTime_ : time_; }
  double realTimeSinceStartup() const { return realTime_; }
  long frameCount() const { return frameCount_; }
  long physicsStepCount() const { return physicsSteps_; }
  bool inPhysicsStep() const { return inPhysicsStep_; }

  // Delays come in as floats, and 0.2f is a little more than 0.2: a wait that whole frames add
  // up to exactly would end a frame late. This takes the float's rounding back off.
  static double DelaySeconds(double floatSeconds) {
    return floatSeconds - (floatSeconds < 0.0 ? -floatSeconds : floatSeconds) * 0x1p-23;
  }

  // Frame driver: begins a frame of `realDelta` seconds and returns how many physics steps
  // it runs.
  int BeginFrame(double realDelta);
  void BeginPhysicsStep();
  void EndPhysicsStep() { inPhysicsStep_ = false; }

 private:
  float scale_ = 1.0f;
  double delta_ = 0.0;
  double unscaledDelta_ = 0.0;
  double time_ = 0.0;
  double physicsTime_ = 0.0;
  double realTime_ = 0.0;
  double accumulator_ = 0.0;
  long frameCount_ = 0;
  long physicsSteps_ = 0;
  bool inPhysicsStep_ = false;
};

}  // namespace zarq
