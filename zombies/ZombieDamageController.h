#pragma once
// A zombie's ragdoll body: it resets it, throws it with forces, tears off the head and arm
// pieces, and places the blood and burst effects of the level director.
#include <array>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "zombies/TargetBodyPart.h"

namespace zarq {

class GameManager;
class PuppetBehaviour;
class RagdollPuppet;

class ZombieDamageController : public Component {
 public:
  Ref<GameManager> _gamePlayManager;
  Ref<RagdollPuppet> ragdollPuppet;
  Ref<PuppetBehaviour> ragdollBehaviour;
  // Muscle numbers in the puppet's list: lower arm, upper arm; head, spine.
  std::vector<int> _leftArmMuscleIndex{9, 8};
  std::vector<int> _rightArmMuscleIndex{12, 11};
  std::vector<int> _spineMuscleIndex{14, 7};
  // Lower-arm joint, upper-arm joint.
  std::vector<Ref<SceneObject>> _leftArmJoints;
  std::vector<Ref<SceneObject>> _rightArmJoints;
  Ref<SceneObject> _headJoint;
  // Loose pieces, hidden until torn off: lower arm, upper arm; the head.
  std::vector<Ref<SceneObject>> _leftArmParts;
  std::vector<Ref<SceneObject>> _rightArmParts;
  Ref<SceneObject> _headPart;

  void OnCreated() override;

  void ResetDamage();
  void DamageNew(float yPos, bool dontBreakParts, TargetBodyPart bodyPart);
  // `direction` and `isFPS` change nothing.
  void Die(TargetBodyPart bodyPart, float yPos, Vec3 direction, bool isFPS, bool dontFly);
  void FlyRagdoll(TargetBodyPart bodyPart, float yPos, Vec3 direction);
  void BreakLeftArm();
  void BreakRightArm();
  void BreakBodyPart(const Ref<SceneObject>& piece, const Ref<SceneObject>& joint, int muscleIndex);
  void BloodFX(Vec3 position);
  void BlowFX();

  static void Describe(TypeBuilder<ZombieDamageController>& type);

 private:
  void FlyRagdollByName(TargetBodyPart bodyPart, float yPos);
  void Unpin();
  void Throw(Vec3 force);
  Vec3 WoundNearBody(float yPos);
  void BreakArm(const std::vector<Ref<SceneObject>>& parts,
                const std::vector<Ref<SceneObject>>& joints, const std::vector<int>& muscles,
                int last);
  void PlaySound(int id);
};

}  // namespace zarq
