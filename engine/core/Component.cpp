/*
 * Carries a component's own requests to the World its object belongs to, and to that World's
 * routines and delayed calls.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace zarq {

Transform& Component::transform() const {
  return object_->transform();
}
World& Component::world() const {
  return object_->world();
}

// The flag is set before the World is told, so the World sees the new state. Without a live
// object, only the flag changes.
void Component::SetEnabled(bool enabled) {
  if (HasFlag(kEnabled) == enabled) return;
  SetFlag(kEnabled, enabled);
  if (object_ && object_->live()) world().ComponentEnabledChanged(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  // A hidden or doomed owner starts nothing; the routine's frame is simply dropped.
  if (!object_ || !object_->live() || !object_->shownInHierarchy() || HasFlag(kDoomed)) return {};
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (object_) world().routines().Stop(id);
}

void Component::StopAllRoutines() {
  if (object_) world().routines().StopAllOf(*this);
}

// The negative interval marks a call that runs once. Unlike the routine methods, the delayed-call
// methods need the component to be on an object already.
void Component::CallLater(std::string_view operation, float delay) {
  world().calls().Schedule(*this, operation, delay, -1.0f);
}

// An interval of zero or less makes this a single call.
void Component::CallRepeating(std::string_view operation, float delay, float interval) {
  world().calls().Schedule(*this, operation, delay, interval);
}

void Component::CancelCall(std::string_view operation) {
  world().calls().Cancel(*this, operation);
}
void Component::CancelAllCalls() {
  world().calls().CancelAll(*this);
}

bool Component::IsCallPending(std::string_view operation) const {
  return world().calls().IsPending(*this, operation);
}

}  // namespace zarq
