#pragma once
// Timed routines: C++20 coroutines owned by a component, so that a delay reads like the
// game's rule: `co_await Wait(0.2f); UpdateQueue(true);`. A routine runs at once until its
// first wait; it is resumed by the World's scheduler. `co_await OtherIE()` runs another
// routine to its end inside this one.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/FramePool.h"

namespace zarq {

class RoutineScheduler;
struct RoutineState;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<promise_type> continuation;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) { FramePool::Release(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine, to stop it.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineId, RoutineId) = default;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, PhysicsStep, Condition };

// What a suspended routine waits for; set by the awaitables below.
struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0.0;
  bool (*condition)(const void*) = nullptr;
  const void* conditionContext = nullptr;
};

void SuspendOn(Routine::Handle routine, const WaitRequest& request);

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const { SuspendOn(routine, request); }
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time: stands still at time scale 0.
inline WaitAwaiter Wait(float seconds) {
  return {{WaitKind::GameSeconds, seconds}};
}
// Waits `seconds` of real time, whatever the time scale.
inline WaitAwaiter WaitReal(float seconds) {
  return {{WaitKind::RealSeconds, seconds}};
}
inline WaitAwaiter NextFrame() {
  return {{WaitKind::NextFrame, 0.0}};
}
inline WaitAwaiter NextPhysicsStep() {
  return {{WaitKind::PhysicsStep, 0.0}};
}

// Waits, checking once a frame, until `condition()` is true. The condition lives in the
// routine's frame while it waits, so nothing is allocated.
template <class Condition>
struct UntilAwaiter {
  Condition condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle routine) const {
    SuspendOn(routine,
              {WaitKind::Condition, 0.0,
               [](const void* context) { return (*static_cast<const Condition*>(context))(); },
               &condition});
  }
  void await_resume() const noexcept {}
};
template <class Condition>
UntilAwaiter<Condition> Until(Condition condition) {
  return {std::move(condition)};
}

}  // namespace zarq
