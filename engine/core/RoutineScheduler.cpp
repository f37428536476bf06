#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace zarq {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> done) noexcept {
  promise_type& promise = done.promise();
  if (promise.continuation) {
    promise.state->leaf = promise.continuation;
    return promise.continuation;
  }
  promise.state->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // Game code does not throw; an exception escaping a routine is a programmer's mistake.
  std::terminate();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.state = awaiting.promise().state;
  child.continuation = awaiting;
  child.state->leaf = handle_;
  return handle_;
}

void SuspendOn(Routine::Handle routine, const WaitRequest& request) {
  RoutineState* state = routine.promise().state;
  assert(state && "a routine must be started with Component::StartRoutine before it waits");
  state->leaf = routine;
  state->scheduler->Suspend(*state, request);
}

RoutineScheduler::~RoutineScheduler() {
  for (RoutineState* state : order_)
    if (state->top) state->top.destroy();
}

// Room for a level's routines, made when the first one starts, so that starting and ending
// routines while it plays allocates nothing.
void RoutineScheduler::MakeRoom() {
  constexpr std::size_t kRoom = 256;
  storage_.reserve(kRoom);
  spare_.reserve(kRoom);
  order_.reserve(kRoom);
  for (std::size_t i = 0; i < kRoom; ++i) {
    storage_.push_back(std::make_unique<RoutineState>());
    spare_.push_back(storage_.back().get());
  }
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  if (storage_.empty()) MakeRoom();
  RoutineState* state;
  if (spare_.empty()) {
    storage_.push_back(std::make_unique<RoutineState>());
    state = storage_.back().get();
  } else {
    state = spare_.back();
    spare_.pop_back();
  }
  *state = RoutineState{};
  state->scheduler = this;
  state->owner = &owner;
  state->top = handle;
  state->leaf = handle;
  state->id = nextId_++;
  handle.promise().state = state;
  ++owner.routineCount_;
  order_.push_back(state);
  const RoutineId id{state->id};
  Resume(*state);
  return id;
}

void RoutineScheduler::Suspend(RoutineState& state, const WaitRequest& request) {
  state.wait = request;
  state.waitedInFrame = time_.frameCount();
  state.waitedInStep = time_.physicsStepCount();
  switch (request.kind) {
    case WaitKind::GameSeconds:
      state.until = time_.time() + Time::DelaySeconds(request.seconds);
      break;
    case WaitKind::RealSeconds:
      state.until = time_.realTimeSinceStartup() + Time::DelaySeconds(request.seconds);
      break;
    default:
      state.until = 0.0;
  }
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.running = true;
  ++resumeDepth_;
  state.leaf.resume();
  --resumeDepth_;
  state.running = false;
  if (state.finished) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
  if (state.running) {
    // Stopped from inside itself: it ends when it next waits or returns.
    state.finished = true;
    return;
  }
  if (state.top) state.top.destroy();
  state.top = {};
  state.leaf = {};
  if (state.owner) --state.owner->routineCount_;
  state.owner = nullptr;
  state.finished = true;
  // It leaves the order at the end of the next resume pass: compacting here would walk every
  // routine each time one ends, and a frame that ends many would take quadratic time.
  needsCompaction_ = true;
}

void RoutineScheduler::Compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  auto done = [](const RoutineState* state) { return state->finished && !state->top; };
  for (RoutineState* state : order_)
    if (done(state)) spare_.push_back(state);
  std::erase_if(order_, done);
}

RoutineState* RoutineScheduler::FindRunning(RoutineId id) const {
  for (RoutineState* state : order_)
    if (state->id == id.value && !state->finished) return state;
  return nullptr;
}

void RoutineScheduler::Stop(RoutineId id) {
  if (RoutineState* state = FindRunning(id)) Finish(*state);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  if (owner.routineCount_ == 0) return;
  // A routine stopped from inside itself keeps its frame until it returns to the scheduler.
  for (RoutineState* state : order_)
    if (state->owner == &owner && !state->finished) Finish(*state);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return FindRunning(id) != nullptr;
}

std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(std::count_if(
      order_.begin(), order_.end(), [](const RoutineState* s) { return !s->finished; }));
}

bool RoutineScheduler::IsDue(const RoutineState& state) const {
  if (state.finished || state.running) return false;
  if (state.waitedInFrame >= time_.frameCount()) return false;
  constexpr double kTolerance = 1e-9;
  switch (state.wait.kind) {
    case WaitKind::GameSeconds:
      return time_.time() + kTolerance >= state.until;
    case WaitKind::RealSeconds:
      return time_.realTimeSinceStartup() + kTolerance >= state.until;
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Condition:
      return state.wait.condition(state.wait.conditionContext);
    default:
      return false;
  }
}

void RoutineScheduler::ResumePhysicsWaiters() {
  ++resumeDepth_;
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *order_[i];
    if (!state.finished && !state.running && state.wait.kind == WaitKind::PhysicsStep &&
        state.waitedInStep < time_.physicsStepCount())
      Resume(state);
  }
  --resumeDepth_;
  Compact();
}

void RoutineScheduler::ResumeFrameWaiters() {
  ++resumeDepth_;
  // Routines started during this pass wait in this frame and are not due before the next.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *order_[i];
    if (IsDue(state)) Resume(state);
  }
  --resumeDepth_;
  Compact();
}

}  // namespace zarq
