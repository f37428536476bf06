/*
 * Keeps a list of named operations to run on components once game time reaches their due moment.
 * Schedule checks the name and appends; Cancel and CancelAll only clear an entry's owner; RunDue
 * runs what is due, then sweeps out the cleared entries. Because nothing is erased before that
 * sweep, an operation may schedule or cancel calls while RunDue walks the list.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/content/TypeInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zarq {

DelayedCalls::DelayedCalls(const Time& time, Log& log) : time_(time), log_(log) {
  // Room for the calls a level keeps pending, so that making one mid-run allocates nothing.
  constexpr std::size_t kCallRoom = 256;
  calls_.reserve(kCallRoom);
}

void DelayedCalls::Schedule(Component& owner, std::string_view name, float delay, float interval) {
  const Operation* operation = owner.type().FindOperation(name);
  if (!operation) {
    log_.Error("CALLS: " + owner.type().name + " has no operation \"" + std::string(name) +
               "\" to call later");
    return;
  }
  if (operation->arg != ArgKind::None) {
    log_.Error("CALLS: " + owner.type().name + "." + operation->name +
               " takes an argument and cannot be called later by name");
    return;
  }
  // The same name scheduled twice gives two entries. A negative delay counts as zero.
  calls_.push_back({&owner, operation, time_.time() + Time::DelaySeconds(std::max(0.0f, delay)),
                    interval > 0.0f ? Time::DelaySeconds(interval) : -1.0});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
  for (Call& call : calls_)
    if (call.owner == &owner && call.operation->name == name) call.owner = nullptr;
}

void DelayedCalls::CancelAll(const Component& owner) {
  for (Call& call : calls_)
    if (call.owner == &owner) call.owner = nullptr;
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    return call.owner == &owner && call.operation->name == name;
  });
}

std::size_t DelayedCalls::pendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& call) { return call.owner; }));
}

void DelayedCalls::RunDue() {
  // Lets a call run whose due time lies a rounding error above `now`.
  constexpr double kTolerance = 1e-9;
  const double now = time_.time();
  // Calls made during this pass wait for the next frame.
  const std::size_t count = calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!calls_[i].owner || calls_[i].due > now + kTolerance) continue;
    // Both are read before the call, which may grow calls_ and move its entries.
    Component& owner = *calls_[i].owner;
    const Operation& operation = *calls_[i].operation;
    // Updated before the call, so an operation can schedule itself anew or cancel its own repeats.
    // Due times step from the old due, not from `now`: due 1.0 with interval 0.1 at 1.35 runs once
    // and becomes 1.1, so it runs again next frame.
    if (calls_[i].interval > 0.0)
      calls_[i].due += calls_[i].interval;
    else
      calls_[i].owner = nullptr;
    operation.call(owner, {});
  }
  std::erase_if(calls_, [](const Call& call) { return call.owner == nullptr; });
}

}  // namespace zarq
