#pragma once
// Plays an AnimatorController on its object. Advanced in the frame's animation phase by the
// Animation service: transitions first, then time, then the events that time passed.
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"

namespace zarq {

struct AnimatorParameter {
  std::string name;
  float value = 0.0f;  // float parameters
  bool flag = false;   // bool parameters, and triggers that are set
  static void Describe(RecordBuilder<AnimatorParameter>& record);
};

class Animator : public Component {
 public:
  AssetRef<AnimatorController> controller;
  float speed = 1.0f;
  bool applyRootMotion = false;
  // What plays now, for tests and the sim's watches.
  std::string state;
  float stateTime = 0.0f;
  std::vector<AnimatorParameter> parameters;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  // Switches to a state at once, from its start.
  void Play(const std::string& stateName);
  bool IsInState(std::string_view stateName) const { return state == stateName; }
  // The clip playing now on the base layer (nullptr: none), its length in seconds at the
  // animator's speed and the state's own.
  const AnimationState* currentClip() const;
  float currentClipLength() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void Advance(float deltaTime);
  // Poses the object with the current state's curves at its time.
  void ApplyCurves();

  static void Describe(TypeBuilder<Animator>& type);

 private:
  AnimatorParameter& Parameter(const std::string& name);
  const AnimatorParameter* FindParameter(std::string_view name) const;
  bool TakeTransition();
  void Enter(const std::string& stateName);
  void FireEvents(const AnimationState& current, float from, float to);
  void Fire(const AnimationEvent& event);

  bool enteredFresh_ = false;
};

class Animation : public Service {
 public:
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Animate(World& world) override;
  void Forget(Component& component) override;

 private:
  std::vector<Animator*> animators_;
};

}  // namespace zarq
