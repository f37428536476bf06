#pragma once
// Animation controllers as data: named states with a length, timed events that call
// operations by name on the animated object's components, and transitions taken when a
// trigger fires, when a bool or float parameter meets its condition, or when a state ends.
// A state's curves pose the object and its children while it plays (see AnimationCurve).
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"

namespace zarq {

struct AnimationEvent {
  float time = 0.0f;      // seconds into the state
  std::string operation;  // called on every component of the object that has it
  std::string stringArg;
  float floatArg = 0.0f;
  int intArg = 0;
  static void Describe(RecordBuilder<AnimationEvent>& record);
};

// A clip a state plays, as data: how long it lasts. Its resource path ("Animations/Zombie/WalkB")
// is its name; an animator's override layer puts one in the place of a state's clip.
class AnimationClip : public Asset {
 public:
  float length = 1.0f;  // seconds at speed 1
  static void Describe(RecordBuilder<AnimationClip>& record);
};

struct AnimationState {
  std::string name;
  std::string clip;     // the name of the clip it plays (empty: the state's own name)
  float length = 0.0f;  // seconds at speed 1; 0: a pose that never ends
  bool loop = false;
  float speed = 1.0f;
  std::string next;  // the state to go to at the end (none: hold the last pose)
  std::vector<AnimationEvent> events;
  const std::string& clipName() const { return clip.empty() ? name : clip; }
  std::vector<AnimationCurve> curves;
  static void Describe(RecordBuilder<AnimationState>& record);
};

enum class ConditionKind { Trigger, BoolTrue, BoolFalse, FloatGreater, FloatLess };
ZARQ_ENUM(ConditionKind, {"Trigger", 0}, {"BoolTrue", 1}, {"BoolFalse", 2}, {"FloatGreater", 3},
          {"FloatLess", 4});

struct AnimationTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::string parameter;
  ConditionKind condition = ConditionKind::Trigger;
  float threshold = 0.0f;
  // Seconds the blend into the new state takes; the base layer is in a transition meanwhile.
  float duration = 0.0f;
  static void Describe(RecordBuilder<AnimationTransition>& record);
};

class AnimatorController : public Asset {
 public:
  std::string defaultState;
  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;

  const AnimationState* FindState(std::string_view name) const;
  static void Describe(RecordBuilder<AnimatorController>& record);
};

}  // namespace zarq
