/*
 * Gives the fields of clips, events, states, transitions and controllers the text names they are
 * described under, registers the clip and controller asset types, and finds a state by its name. A
 * controller's record holds the lists of states and transitions, and a state's record holds its
 * own events and curves.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/TypeRegistry.h"

namespace zarq {

void AnimationEvent::Describe(RecordBuilder<AnimationEvent>& record) {
  record.Field("time", &AnimationEvent::time)
      .Field("operation", &AnimationEvent::operation)
      .Field("stringArg", &AnimationEvent::stringArg)
      .Field("floatArg", &AnimationEvent::floatArg)
      .Field("intArg", &AnimationEvent::intArg);
}

void AnimationClip::Describe(RecordBuilder<AnimationClip>& record) {
  record.Field("length", &AnimationClip::length);
}
ZARQ_REGISTER_ASSET(AnimationClip);

void AnimationState::Describe(RecordBuilder<AnimationState>& record) {
  // `clip` is listed as stored, so it may be empty; the fallback to the state's own name happens
  // in clipName(), not here.
  record.Field("name", &AnimationState::name)
      .Field("clip", &AnimationState::clip)
      .Field("length", &AnimationState::length)
      .Field("loop", &AnimationState::loop)
      .Field("speed", &AnimationState::speed)
      .Field("next", &AnimationState::next)
      .Field("events", &AnimationState::events)
      .Field("curves", &AnimationState::curves);
}

void AnimationTransition::Describe(RecordBuilder<AnimationTransition>& record) {
  record.Field("from", &AnimationTransition::from)
      .Field("to", &AnimationTransition::to)
      .Field("parameter", &AnimationTransition::parameter)
      .Field("condition", &AnimationTransition::condition)
      .Field("threshold", &AnimationTransition::threshold)
      .Field("duration", &AnimationTransition::duration);
}

void AnimatorController::Describe(RecordBuilder<AnimatorController>& record) {
  record.Field("defaultState", &AnimatorController::defaultState)
      .Field("states", &AnimatorController::states)
      .Field("transitions", &AnimatorController::transitions);
}

// Scans in list order, so of two states with the same name the first wins, and an unknown name
// gives null. The result points into `states`: adding or removing states can leave it dangling.
const AnimationState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimationState& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

ZARQ_REGISTER_ASSET(AnimatorController);

}  // namespace zarq
