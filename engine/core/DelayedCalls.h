#pragma once
// Delayed calls of components' named operations, in game time. Calls that fall due run after
// the per-frame hooks, in the order they were made; a repeating call runs at most once a
// frame. A call ends with its owner.
#include <string>
#include <string_view>
#include <vector>

namespace zarq {

class Component;
class Log;
class Time;
struct Operation;

class DelayedCalls {
 public:
  DelayedCalls(const Time& time, Log& log);

  void Schedule(Component& owner, std::string_view operation, float delay, float interval);
  void Cancel(const Component& owner, std::string_view operation);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, std::string_view operation) const;
  std::size_t pendingCount() const;

  void RunDue();

 private:
  struct Call {
    Component* owner = nullptr;  // nullptr once cancelled
    const Operation* operation = nullptr;
    double due = 0.0;
    double interval = -1.0;  // negative: once
  };

  const Time& time_;
  Log& log_;
  std::vector<Call> calls_;
  bool running_ = false;
};

}  // namespace zarq
