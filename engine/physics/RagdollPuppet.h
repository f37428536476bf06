#pragma once
// An active ragdoll: a puppet of muscles, each a rigid body with its own transform that follows
// an animated target transform (a bone of the character) while pinned to it, and falls and
// tumbles under the physics step once unpinned.
//
// Each physics step, before the bodies move, the puppet works out how firmly its muscles are
// pinned: `pinWeight`, times the kill fade (1 while alive; from the kill on it falls to 0 over
// `killDuration` seconds), times its behaviour's hold (see PuppetBehaviour: 1 as a puppet, 0
// unpinned, rising over `blendTime` while getting up). A pinned muscle is moved that share of
// the way to its target and holds no speed of its own; let go, it starts from rest. Mode Kinematic
// makes every muscle body kinematic and holds it on its target; mode Active makes them simulated
// (each once, when the mode is taken); Disabled leaves the bodies alone. A frozen puppet holds its
// muscles still and kinematic where they are.
//
// In mode Active the character's bones follow the ragdoll: after each frame every target takes
// its muscle's position and rotation (not its scale), so that what hangs on the bones (the
// character's look) falls and tumbles with the muscles. Nothing animates the bones back: a
// puppet that gets up is pinned where it lies.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class RigidBody;

enum class PuppetMode { Active, Kinematic, Disabled };
ZARQ_ENUM(PuppetMode, {"Active", 0}, {"Kinematic", 1}, {"Disabled", 2});

enum class PuppetState { Alive, Dead, Frozen };
ZARQ_ENUM(PuppetState, {"Alive", 0}, {"Dead", 1}, {"Frozen", 2});

struct Muscle {
  std::string name;
  Ref<SceneObject> target;   // the animated bone it follows
  Ref<RigidBody> rigidbody;  // its own body; the body's object is the muscle's own transform
  static void Describe(RecordBuilder<Muscle>& record);
};

class RagdollPuppet : public Component {
 public:
  std::vector<Muscle> muscles;
  PuppetMode mode = PuppetMode::Active;
  PuppetState state = PuppetState::Alive;
  float pinWeight = 1.0f;     // 0..1
  float muscleWeight = 1.0f;  // 0..1, lowered with the kill fade
  float blendTime = 0.0f;     // seconds a getting-up behaviour takes to pin the muscles again
  float killDuration = 0.0f;  // seconds the muscles take to go limp when killed

  void Kill() { state = PuppetState::Dead; }
  void Freeze() { state = PuppetState::Frozen; }
  // The muscle at `index` of the list, or nullptr when the list has none there.
  Muscle* muscle(int index);
  // How firmly the muscles follow their targets now, 0..1.
  float pinned() const;

  void OnPhysicsStep() override;
  void OnAfterFrame() override;
  static void Describe(TypeBuilder<RagdollPuppet>& type);

 private:
  void TakeMode();
  void Follow(Muscle& muscle, float weight);
  void HoldStill();

  float killFade_ = 1.0f;
  bool modeTaken_ = false;
  PuppetMode takenMode_ = PuppetMode::Active;
};

}  // namespace zarq
