#pragma once
// Runs the timed routines of all components. Routines resume in the order they were started;
// a routine resumes at most once a frame and never in the frame it waited in, so `NextFrame`
// means the next frame even for a routine started late in this one.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace zarq {

class Component;
class Time;

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  Routine::Handle top;
  Routine::Handle leaf;  // the innermost routine, the one that waits
  WaitRequest wait;
  double until = 0.0;
  long waitedInFrame = 0;
  long waitedInStep = 0;
  std::uint64_t id = 0;
  bool running = false;
  bool finished = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);
  bool IsRunning(RoutineId id) const;
  std::size_t runningCount() const;

  // Frame phases.
  void ResumePhysicsWaiters();
  void ResumeFrameWaiters();

  // Called from the awaitables.
  void Suspend(RoutineState& state, const WaitRequest& request);

 private:
  bool IsDue(const RoutineState& state) const;
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Compact();
  void MakeRoom();
  RoutineState* FindRunning(RoutineId id) const;

  const Time& time_;
  std::vector<std::unique_ptr<RoutineState>> storage_;
  std::vector<RoutineState*> spare_;
  std::vector<RoutineState*> order_;  // started routines, oldest first
  std::uint64_t nextId_ = 1;
  int resumeDepth_ = 0;
  bool needsCompaction_ = false;
};

}  // namespace zarq
