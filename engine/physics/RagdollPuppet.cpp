/*
 * Drives the muscles' rigid bodies towards their targets in the physics step, and copies the
 * bodies' poses back onto the targets after the frame. The step settles the mode first, then the
 * kill fade and the behaviour's hold, and turns their product with the pin weight into one share
 * that Follow applies to every muscle. Freezing bypasses all of this. Muscles without a body are
 * skipped throughout.
 */
#include "engine/physics/RagdollPuppet.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PuppetBehaviour.h"
#include "engine/physics/RigidBody.h"

namespace zarq {

void Muscle::Describe(RecordBuilder<Muscle>& record) {
  record.Field("name", &Muscle::name)
      .Field("target", &Muscle::target)
      .Field("rigidbody", &Muscle::rigidbody);
}

void RagdollPuppet::Describe(TypeBuilder<RagdollPuppet>& type) {
  type.Field("muscles", &RagdollPuppet::muscles)
      .Field("mode", &RagdollPuppet::mode)
      .Field("state", &RagdollPuppet::state)
      .Field("pinWeight", &RagdollPuppet::pinWeight)
      .Field("muscleWeight", &RagdollPuppet::muscleWeight)
      .Field("blendTime", &RagdollPuppet::blendTime)
      .Field("killDuration", &RagdollPuppet::killDuration)
      .Operation("Kill", &RagdollPuppet::Kill)
      .Operation("Freeze", &RagdollPuppet::Freeze);
}
ZARQ_REGISTER(RagdollPuppet);

Muscle* RagdollPuppet::muscle(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= muscles.size()) return nullptr;
  return &muscles[static_cast<std::size_t>(index)];
}

float RagdollPuppet::pinned() const {
  float hold = 1.0f;
  if (const PuppetBehaviour* behaviour = GetComponent<PuppetBehaviour>())
    hold = behaviour->state == PuppetBehaviourState::Unpinned ? 0.0f : 1.0f;
  return Clamp01(pinWeight) * killFade_ * hold;
}

void RagdollPuppet::OnPhysicsStep() {
  const float step = world().time().fixedDeltaTime();
  if (state == PuppetState::Frozen) {
    HoldStill();
    return;
  }
  TakeMode();
  // A kill duration of 2 with a step of 0.02 takes 0.01 off the fade each step, so it lasts about
  // 100 steps; a zero duration drops it to 0 at once.
  if (state == PuppetState::Dead)
    killFade_ = killDuration > 0.0f ? std::max(0.0f, killFade_ - step / killDuration) : 0.0f;
  else
    killFade_ = 1.0f;
  // Taking the smaller keeps a weight that was already set below the fade.
  muscleWeight = std::min(muscleWeight, killFade_);
  float hold = 1.0f;
  // Asked before the mode is checked, so a get-up keeps advancing while the puppet is disabled.
  if (PuppetBehaviour* behaviour = GetComponent<PuppetBehaviour>())
    hold = behaviour->Hold(blendTime, step);
  if (mode == PuppetMode::Disabled) return;
  // Kinematic mode follows fully, whatever the pin weight, fade and hold are.
  const float weight = mode == PuppetMode::Kinematic ? 1.0f : Clamp01(pinWeight) * killFade_ * hold;
  if (weight <= 0.0f) return;
  for (Muscle& each : muscles) Follow(each, weight);
}

void RagdollPuppet::OnAfterFrame() {
  // In Kinematic mode the targets lead the muscles, so nothing is copied back.
  if (mode != PuppetMode::Active || state == PuppetState::Frozen) return;
  for (Muscle& each : muscles) {
    if (!each.rigidbody || !each.target) continue;
    const Transform& muscle = each.rigidbody->transform();
    each.target->transform().SetPosition(muscle.position());
    each.target->transform().SetRotation(muscle.rotation());
  }
}

void RagdollPuppet::TakeMode() {
  // The flag is needed because takenMode_ starts as Active: without it a new puppet in that mode
  // would never set its bodies. Acting only on a change leaves later writes to isKinematic alone.
  if (modeTaken_ && takenMode_ == mode) return;
  modeTaken_ = true;
  takenMode_ = mode;
  if (mode == PuppetMode::Disabled) return;
  for (Muscle& each : muscles)
    if (each.rigidbody) each.rigidbody->isKinematic = mode == PuppetMode::Kinematic;
}

void RagdollPuppet::Follow(Muscle& each, float weight) {
  if (!each.rigidbody || !each.target) return;
  RigidBody& body = *each.rigidbody;
  const Transform& target = each.target->transform();
  const Vec3 from = body.transform().position();
  // The share is of the gap that remains: at weight 0.25 a gap of 4 asks for a move of 1, and the
  // next step, from 3 away, for 0.75.
  const Vec3 to = Lerp(from, target.position(), weight);
  body.MovePosition(to);
  body.MoveRotation(Slerp(body.transform().rotation(), target.rotation(), weight));
  // Held, a simulated muscle gathers no speed of its own (gravity would pile up in it).
  if (!body.isKinematic) body.velocity = Vec3(0.0f);
}

// Runs on every frozen step, so speed given to a muscle in between is cleared again.
void RagdollPuppet::HoldStill() {
  for (Muscle& each : muscles) {
    if (!each.rigidbody) continue;
    each.rigidbody->isKinematic = true;
    each.rigidbody->velocity = Vec3(0.0f);
    each.rigidbody->angularVelocity = Vec3(0.0f);
  }
  // Thawed, the puppet takes its mode again.
  modeTaken_ = false;
}

}  // namespace zarq
