/*
 * Carries out the physical side of hurting a zombie: blood at a wound, a ragdoll set loose and
 * pushed, limbs torn off, and the burst of a blow. A hit runs through DamageNew, which places the
 * blood, unpins the puppet, throws it and then may break parts; Die and FlyRagdoll reuse the same
 * helpers. A torn limb is a separate piece shown at the joint while the matching muscle is shrunk,
 * and ResetDamage restores those scales and makes the puppet kinematic again. The blood effect,
 * the pool of bursts and the sounds come from the GameManager, so their state is shared beyond
 * this object.
 */
#include "zombies/ZombieDamageController.h"

#include "audio/GameSounds.h"
#include "audio/MakeNoiseZarq.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PuppetBehaviour.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/RigidBody.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"

namespace zarq {
namespace {

// Added to the zombie's own position, so that the burst appears above its origin.
constexpr float kBlowHeight = 1.5f;

// Gives null for an index outside the list. The negative test comes before the cast, and the
// pointer is good only while the list is not resized.
const Ref<SceneObject>* At(const std::vector<Ref<SceneObject>>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

// The same bounds rule as At, with -1 as the mark for no muscle.
int IndexAt(const std::vector<int>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return -1;
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

// The operation "FlyRagdoll" is bound to FlyRagdollByName, so a caller by name reaches the
// two-argument form.
void ZombieDamageController::Describe(TypeBuilder<ZombieDamageController>& type) {
  type.Field("_gamePlayManager", &ZombieDamageController::_gamePlayManager)
      .Field("ragdollPuppet", &ZombieDamageController::ragdollPuppet)
      .Field("ragdollBehaviour", &ZombieDamageController::ragdollBehaviour)
      .Field("_leftArmMuscleIndex", &ZombieDamageController::_leftArmMuscleIndex)
      .Field("_rightArmMuscleIndex", &ZombieDamageController::_rightArmMuscleIndex)
      .Field("_spineMuscleIndex", &ZombieDamageController::_spineMuscleIndex)
      .Field("_leftArmJoints", &ZombieDamageController::_leftArmJoints)
      .Field("_rightArmJoints", &ZombieDamageController::_rightArmJoints)
      .Field("_headJoint", &ZombieDamageController::_headJoint)
      .Field("_leftArmParts", &ZombieDamageController::_leftArmParts)
      .Field("_rightArmParts", &ZombieDamageController::_rightArmParts)
      .Field("_headPart", &ZombieDamageController::_headPart)
      .Operation("ResetDamage", &ZombieDamageController::ResetDamage)
      .Operation("DamageNew", &ZombieDamageController::DamageNew)
      .Operation("FlyRagdoll", &ZombieDamageController::FlyRagdollByName)
      .Operation("BreakLeftArm", &ZombieDamageController::BreakLeftArm)
      .Operation("BreakRightArm", &ZombieDamageController::BreakRightArm)
      .Operation("BlowFX", &ZombieDamageController::BlowFX);
}
ZARQ_REGISTER(ZombieDamageController);

// Replaces whatever the field held. Without a manager, sounds and effects are skipped, but the
// ragdoll work still runs.
void ZombieDamageController::OnCreated() {
  _gamePlayManager = Ref<GameManager>(world().FindFirst<GameManager>());
}

void ZombieDamageController::PlaySound(int id) {
  if (_gamePlayManager && _gamePlayManager->_makeNoise) _gamePlayManager->_makeNoise->PlaySFX(id);
}

// Undoes the shrinking done by BreakBodyPart. It leaves the torn pieces as they are, and a piece
// that is still shown will not tear off again until something hides it.
void ZombieDamageController::ResetDamage() {
  if (!ragdollPuppet) return;
  RagdollPuppet& puppet = *ragdollPuppet;
  for (const std::vector<int>* indices :
       {&_leftArmMuscleIndex, &_rightArmMuscleIndex, &_spineMuscleIndex})
    for (int index : *indices) {
      Muscle* muscle = puppet.muscle(index);
      if (!muscle) continue;
      if (muscle->target) muscle->target->transform().localScale = Vec3(1.0f);
      if (muscle->rigidbody) muscle->rigidbody->transform().localScale = Vec3(1.0f);
    }
  puppet.killDuration = 0.0f;
  puppet.state = PuppetState::Alive;
  puppet.blendTime = 0.0f;
  puppet.mode = PuppetMode::Kinematic;
}

// Must come before Throw, because a kinematic body does not respond to forces.
void ZombieDamageController::Unpin() {
  if (!ragdollPuppet) return;
  ragdollPuppet->mode = PuppetMode::Active;
  if (ragdollBehaviour) ragdollBehaviour->Unpin();
  for (Muscle& muscle : ragdollPuppet->muscles)
    if (muscle.rigidbody) muscle.rigidbody->isKinematic = false;
}

// The same force goes to each muscle's body at that body's own position, so the total push grows
// with the number of muscles.
void ZombieDamageController::Throw(Vec3 force) {
  if (!ragdollPuppet) return;
  for (Muscle& muscle : ragdollPuppet->muscles)
    if (RigidBody* body = muscle.rigidbody.get())
      body->AddForceAtPosition(force, body->transform().position());
}

// The offsets follow the world axes, whichever way the zombie faces. With the zombie at height 0
// and yPos 1.2, the wound lies between about 1.0 and 1.4; z is unchanged.
Vec3 ZombieDamageController::WoundNearBody(float yPos) {
  Random& random = world().random();
  const float x = random.Range(-0.1f, 0.1f);
  const float y = random.Range(-0.2f, 0.2f) + yPos;
  return transform().position() + Vec3(x, y, 0.0f);
}

// There is one shared effect, so a later call moves the blood away from the earlier wound.
void ZombieDamageController::BloodFX(Vec3 position) {
  if (!_gamePlayManager || !_gamePlayManager->_zombieBloodFX) return;
  // Shown again, it plays from the start at the new wound.
  SceneObject& blood = *_gamePlayManager->_zombieBloodFX;
  blood.SetShown(false);
  blood.transform().SetPosition(position);
  blood.SetShown(true);
}

void ZombieDamageController::DamageNew(float yPos, bool dontBreakParts, TargetBodyPart bodyPart) {
  Random& random = world().random();
  const float sideways = random.Range(800.0f, 1400.0f);
  // Kind 0 throws towards negative x, kind 1 towards positive x, and any other kind straight along
  // z with more force.
  const int kind = random.Range(0, 6);
  const Vec3 force = kind == 0   ? Vec3(-sideways, 1500.0f, 2500.0f)
                     : kind == 1 ? Vec3(sideways, 1500.0f, 2500.0f)
                                 : Vec3(0.0f, 1500.0f, 4000.0f);
  auto jointAt = [](const Ref<SceneObject>* joint) {
    return joint && *joint ? (*joint)->transform().position() : Vec3(0.0f);
  };
  // Blood is placed before the ragdoll moves, while the joints are still where the hit found them.
  // In the arm lists, index 0 is the lower arm and index 1 the upper.
  switch (bodyPart) {
    case TargetBodyPart::Head:
      BloodFX(_headJoint ? _headJoint->transform().position() : transform().position());
      break;
    case TargetBodyPart::LUpArm:
      BloodFX(jointAt(At(_leftArmJoints, 1)));
      break;
    case TargetBodyPart::LLowArm:
      BloodFX(jointAt(At(_leftArmJoints, 0)));
      break;
    case TargetBodyPart::RUpArm:
      BloodFX(jointAt(At(_rightArmJoints, 1)));
      break;
    case TargetBodyPart::RLowArm:
      BloodFX(jointAt(At(_rightArmJoints, 0)));
      break;
    case TargetBodyPart::Body:
    case TargetBodyPart::none:
      BloodFX(WoundNearBody(yPos));
      break;
    default:
      // Arms and feet as a whole take no damage of this kind.
      return;
  }
  Unpin();
  Throw(force);
  // From here on only tearing is left; blood and push have already been applied. A Body hit gets
  // past this test too, but breaks nothing.
  if (bodyPart == TargetBodyPart::none || dontBreakParts) return;
  switch (bodyPart) {
    case TargetBodyPart::Head:
      // The head has no muscle list of its own and uses the first spine entry.
      BreakBodyPart(_headPart, _headJoint, IndexAt(_spineMuscleIndex, 0));
      break;
    case TargetBodyPart::LUpArm:
      BreakArm(_leftArmParts, _leftArmJoints, _leftArmMuscleIndex, 1);
      break;
    case TargetBodyPart::LLowArm:
      BreakArm(_leftArmParts, _leftArmJoints, _leftArmMuscleIndex, 0);
      break;
    case TargetBodyPart::RUpArm:
      BreakArm(_rightArmParts, _rightArmJoints, _rightArmMuscleIndex, 1);
      break;
    case TargetBodyPart::RLowArm:
      BreakArm(_rightArmParts, _rightArmJoints, _rightArmMuscleIndex, 0);
      break;
    default:
      break;
  }
}

// Pieces 0 to `last`: the lower arm, then the upper arm.
void ZombieDamageController::BreakArm(const std::vector<Ref<SceneObject>>& parts,
                                      const std::vector<Ref<SceneObject>>& joints,
                                      const std::vector<int>& muscles, int last) {
  // Passed in place of a missing entry. Without a piece BreakBodyPart returns at once; without a
  // joint it uses the zombie's own position.
  static const Ref<SceneObject> kNothing;
  // An upper arm hit takes the lower arm along: last = 1 tears piece 0, then piece 1. If the lower
  // arm is already off, its call returns early and only the upper one falls.
  for (int i = 0; i <= last; ++i) {
    const Ref<SceneObject>* piece = At(parts, i);
    const Ref<SceneObject>* joint = At(joints, i);
    BreakBodyPart(piece ? *piece : kNothing, joint ? *joint : kNothing, IndexAt(muscles, i));
  }
}

void ZombieDamageController::BreakBodyPart(const Ref<SceneObject>& piece,
                                           const Ref<SceneObject>& joint, int muscleIndex) {
  // A piece is torn off once.
  if (!piece || piece->shown()) return;
  const Vec3 at = joint ? joint->transform().position() : transform().position();
  // Moved before it is shown, so that it never appears at its old place.
  piece->transform().SetPosition(at);
  piece->SetShown(true);
  if (RigidBody* body = piece->GetComponent<RigidBody>())
    body->angularVelocity = Vec3(0.0f, 5.0f, 5.0f);
  BloodFX(at);
  Muscle* muscle = ragdollPuppet ? ragdollPuppet->muscle(muscleIndex) : nullptr;
  if (!muscle) return;
  // The limb's target shrinks to a hundredth and its body to a half. Both scales return to 1 in
  // ResetDamage, which covers only muscles listed in the three index lists.
  if (muscle->target) muscle->target->transform().localScale = Vec3(0.01f);
  if (muscle->rigidbody) muscle->rigidbody->transform().localScale = Vec3(0.5f);
}

void ZombieDamageController::BreakLeftArm() {
  BreakArm(_leftArmParts, _leftArmJoints, _leftArmMuscleIndex, world().random().Range(0, 2));
}

void ZombieDamageController::BreakRightArm() {
  BreakArm(_rightArmParts, _rightArmJoints, _rightArmMuscleIndex, world().random().Range(0, 2));
}

// None of the arguments is used: the push is always the same, up and along z.
void ZombieDamageController::FlyRagdoll(TargetBodyPart, float, Vec3) {
  PlaySound(sounds::ZombieDown);
  Unpin();
  Throw(Vec3(0.0f, 2500.0f, 2500.0f));
}

// The direction changes nothing, and animation events and bindings cannot pass one.
void ZombieDamageController::FlyRagdollByName(TargetBodyPart bodyPart, float yPos) {
  FlyRagdoll(bodyPart, yPos, kForward);
}

void ZombieDamageController::Die(TargetBodyPart bodyPart, float yPos, Vec3, bool, bool dontFly) {
  world().log().Info("Active");
  // Here none counts as a head wound, unlike in DamageNew, where it bleeds near the body.
  if (bodyPart == TargetBodyPart::Head || bodyPart == TargetBodyPart::none)
    BloodFX(_headJoint ? _headJoint->transform().position() : transform().position());
  else
    BloodFX(WoundNearBody(yPos));
  // With dontFly the puppet's mode and bodies are left as they were, but it is still killed below.
  if (!dontFly) Unpin();
  if (ragdollPuppet) {
    // Set before Kill, since ResetDamage leaves this at 0.
    ragdollPuppet->killDuration = 1.0f;
    ragdollPuppet->Kill();
  }
  PlaySound(sounds::ZombieDown);
}

void ZombieDamageController::BlowFX() {
  if (!_gamePlayManager) return;
  GameManager& manager = *_gamePlayManager;
  std::vector<Ref<SceneObject>>& pool = manager._zombieBlowFXs;
  if (pool.empty()) return;
  // The index lives in the manager and may not fit the pool, so it is brought back to 0 before
  // use.
  if (manager._zombieBlowFxIndex < 0 ||
      static_cast<std::size_t>(manager._zombieBlowFxIndex) >= pool.size())
    manager._zombieBlowFxIndex = 0;
  if (SceneObject* burst = pool[static_cast<std::size_t>(manager._zombieBlowFxIndex)].get()) {
    burst->SetShown(false);
    burst->transform().SetPosition(transform().position() + Vec3(0.0f, kBlowHeight, 0.0f));
    burst->SetShown(true);
    // It leaves with the stage.
    if (manager._levelManager) {
      const LevelManagerSimple& level = *manager._levelManager;
      // A negative stageIndex becomes a huge unsigned value here and fails the size test below.
      const auto stage = static_cast<std::size_t>(level.stageIndex);
      if (stage < level.stages.size() && level.stages[stage].stageObjects)
        burst->SetParent(level.stages[stage].stageObjects.get());
    }
  }
  // The pool is used in turn: with three bursts the index runs 0, 1, 2, 0. An empty slot is
  // stepped over as well, though the sound still plays for that call.
  manager._zombieBlowFxIndex = (manager._zombieBlowFxIndex + 1) % static_cast<int>(pool.size());
  PlaySound(sounds::ZombieDown);
}

}  // namespace zarq
