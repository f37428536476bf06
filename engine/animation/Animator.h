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

// One clip of the override layer: where a state plays `clip`, it plays `replacement`.
struct ClipOverride {
  std::string clip;
  AssetRef<AnimationClip> replacement;
  static void Describe(RecordBuilder<ClipOverride>& record);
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
  // The clip the current state plays, after the override layer.
  std::string clip;
  // The override layer: named clips of the controller replaced at run time.
  std::vector<ClipOverride> clipOverrides;
  // Weights of the layers above the base one, by layer number (missing: 0; the base layer: 1).
  std::vector<float> layerWeights;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  // Switches to a state at once, from its start.
  void Play(const std::string& stateName);
  // From now on every state that plays `clipName` plays `replacement` (its length too); a
  // replacement of nothing takes the override away.
  void OverrideClip(const std::string& clipName, AssetRef<AnimationClip> replacement);
  const AnimationClip* OverrideOf(std::string_view clipName) const;
  // Whether the layer is blending from one state into the next; only the base layer (0) has
  // states, so the others never are.
  bool IsInTransition(int layer) const { return layer == 0 && transitionLeft_ > 0.0f; }
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  bool IsInState(std::string_view stateName) const { return state == stateName; }
  // The clip playing now on the base layer (nullptr: none), its length in seconds at the
  // animator's speed and the state's own.
  const AnimationState* currentClip() const;
  float currentClipLength() const;

  void OnEnabled() override;
  void OnDisabled() override;
  // Room for the parameters its transitions read, so that setting one for the first time
  // mid-run allocates nothing; taken as it is shown, or earlier by a level that loads it hidden.
  void ReserveParameterRoom();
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

  float LengthOf(const AnimationState& state) const;
  const std::string& Named(const AnimationState& state) const;

  bool enteredFresh_ = false;
  float transitionLeft_ = 0.0f;
};

class Animation : public Service {
 public:
  void Add(Animator& animator);
  void Remove(Animator& animator);
  // Room for this many animators at once, so that showing one mid-run allocates nothing.
  void ReserveRoom(std::size_t animators) { animators_.reserve(animators); }
  void Animate(World& world) override;
  void Forget(Component& component) override;

 private:
  std::vector<Animator*> animators_;
};

}  // namespace zarq
