#pragma once
// An active ragdoll's settings and state: a puppet whose muscles follow the animated pose
// with `muscleWeight` while pinned to it with `pinWeight`. Plain state: the muscles and their
// simulation come with the physics backend, which reads these.
#include "engine/content/TypeRegistry.h"

namespace zarq {

// Active: muscles simulated; Kinematic: the body follows the animation exactly;
// Disabled: no ragdoll at all.
enum class PuppetMode { Active, Kinematic, Disabled };
ZARQ_ENUM(PuppetMode, {"Active", 0}, {"Kinematic", 1}, {"Disabled", 2});

enum class PuppetState { Alive, Dead, Unpinned };
ZARQ_ENUM(PuppetState, {"Alive", 0}, {"Dead", 1}, {"Unpinned", 2});

class RagdollPuppet : public Component {
 public:
  PuppetMode mode = PuppetMode::Active;
  PuppetState state = PuppetState::Alive;
  float pinWeight = 1.0f;     // 0..1
  float muscleWeight = 1.0f;  // 0..1
  float blendTime = 0.0f;     // seconds to blend into a new mode
  float killDuration = 0.0f;  // seconds the muscles take to go limp when killed

  void Kill() { state = PuppetState::Dead; }
  void Unpin() { state = PuppetState::Unpinned; }

  static void Describe(TypeBuilder<RagdollPuppet>& type);
};

}  // namespace zarq
