#pragma once
// A callable taking nothing and returning nothing, held in the frame pool rather than on the
// heap: a step handed to a tween or a chain of them is made and dropped all through play, and
// its captures (references, a further step) are often too big for std::function's own room.
// Copyable and movable like std::function; empty when default-made.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/FramePool.h"

namespace zarq {

class PooledAction {
 public:
  PooledAction() = default;
  PooledAction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): as std::function
  template <class F, class Held = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<Held, PooledAction> &&
                                     std::is_invocable_r_v<void, const Held&>>>
  PooledAction(F&& callable)  // NOLINT(google-explicit-constructor): a lambda converts, as to
                              // std::function
      : held_(new (FramePool::Allocate(sizeof(Held))) Held(std::forward<F>(callable))),
        kind_(&KindOf<Held>) {
    static_assert(alignof(Held) <= alignof(std::max_align_t), "the pool's chunks align no more");
  }

  PooledAction(const PooledAction& other)
      : held_(other.held_ ? other.kind_->copy(other.held_) : nullptr), kind_(other.kind_) {}
  PooledAction(PooledAction&& other) noexcept
      : held_(std::exchange(other.held_, nullptr)), kind_(std::exchange(other.kind_, nullptr)) {}
  PooledAction& operator=(PooledAction other) noexcept {
    std::swap(held_, other.held_);
    std::swap(kind_, other.kind_);
    return *this;
  }
  ~PooledAction() {
    if (held_) kind_->drop(held_);
  }

  explicit operator bool() const { return held_ != nullptr; }
  void operator()() const { kind_->run(held_); }

 private:
  struct Kind {
    void (*run)(void*);
    void* (*copy)(const void*);
    void (*drop)(void*);
  };
  template <class Held>
  static constexpr Kind KindOf = {
      [](void* held) { (*static_cast<const Held*>(held))(); },
      [](const void* held) -> void* {
        return new (FramePool::Allocate(sizeof(Held))) Held(*static_cast<const Held*>(held));
      },
      [](void* held) {
        static_cast<Held*>(held)->~Held();
        FramePool::Release(held, sizeof(Held));
      },
  };

  void* held_ = nullptr;
  const Kind* kind_ = nullptr;
};

}  // namespace zarq
