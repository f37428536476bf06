#pragma once
// A zombie's brain: it stands idle until the running player comes in sight, then chases the
// player over the level's walkable area and, in reach, stops the player and attacks; its
// animations call the operations that eat the player. Hits, dismemberment and death are here
// too; the ragdoll body and the death effects belong to its ZombieDamageController.
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavPath.h"
#include "zombies/BossZombieLives.h"
#include "zombies/TargetBodyPart.h"
#include "zombies/ZombieBehaviour.h"
#include "zombies/ZombieState.h"

namespace zarq {

class Animator;
class CapsuleCollider;
class DeactivateMe;
class EventingScript;
class Flicker;
class GameManager;
class NavAgent;
class ZarqPlayerController;
class ZombieDamageController;

class ZombieController : public Component {
 public:
  Ref<GameManager> _gamePlayManager;
  bool boss = false;
  std::vector<Ref<EventingScript>> _eventingScripts;
  ZombieState _zombieState = ZombieState::idle;
  ZombieBehaviour zombieBehaviour = ZombieBehaviour::random;
  ZombieMechanismBehaviour _zombieMechanismBehaviour = ZombieMechanismBehaviour::Follow;
  Ref<SceneObject> _zombiSkinsHolder;
  Ref<SceneObject> _zombiHitSkinsHolder;
  Ref<SceneObject> _zombiBossSkinsHolder;
  std::vector<Ref<SceneObject>> _zombiSkins;
  std::vector<Ref<SceneObject>> _zombiHitSkins;
  std::vector<Ref<SceneObject>> _zombiBossSkins;
  int skinId = 0;
  int hitSkinId = 0;
  Ref<CapsuleCollider> _collider;
  Ref<Animator> _animator;
  std::vector<AssetRef<AnimationClip>> _idleAnimationClips;
  std::vector<AssetRef<AnimationClip>> _walkAnimationClips;
  std::vector<AssetRef<AnimationClip>> _runAnimationClips;
  Ref<NavAgent> _agent;
  Ref<ZombieDamageController> _damageController;
  Ref<Flicker> _flicker;
  Ref<DeactivateMe> deactivateMe;
  float deactivateDelay = 3.0f;
  Ref<SceneObject> _myTransform;
  Ref<SceneObject> _targetTransform;
  float _targetDistance = 0.0f;
  float _targetSeeRange = 4.0f;
  float _attackRange = 1.5f;
  float _health = 100.0f;
  Ref<SceneObject> _headPart;
  // Armour worn on the body, and the loose copies that fall off when it is hit.
  std::vector<Ref<SceneObject>> headArmorsSkinned;
  std::vector<Ref<SceneObject>> leftArmArmorsSkinned;
  std::vector<Ref<SceneObject>> rightArmArmorsSkinned;
  std::vector<Ref<SceneObject>> leftFootArmorsSkinned;
  std::vector<Ref<SceneObject>> righFootArmorsSkinned;
  std::vector<Ref<SceneObject>> bodyArmorsSkinned;
  std::vector<Ref<SceneObject>> headArmorsMesh;
  std::vector<Ref<SceneObject>> leftArmArmorsMesh;
  std::vector<Ref<SceneObject>> rightArmArmorsMesh;
  std::vector<Ref<SceneObject>> leftFootArmorsMesh;
  std::vector<Ref<SceneObject>> righFootArmorsMesh;
  std::vector<Ref<SceneObject>> bodyArmorsMesh;
  // Written by the stage set-up.
  bool dontStartMusic = false;
  float _groundYPos = 0.0f;
  std::vector<BossZombieLives> _lives;
  float _healthStarted = 100.0f;

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEntered(Collider& other) override;

  // Hides every skin and shows one normal skin drawn at random.
  void SetZombieSkin();

  // Called by the zombie's animations and by other objects.
  void EatPlayer();
  void Hit();
  void HitState();
  void AttackState();
  void Attack();
  void StandingState();
  void HitEnd();
  void EatCollider();
  void CancelGroke();
  void CheckCloserEnemy();
  void CalculatePathToPlayerFollow();
  void CalculatePathToPlayer();
  void SetIdleAnimations(std::string animName);
  void SetWalkAnimations(std::string animName);
  void SetRunAnimations(std::string aimName);
  void UpdateZombieMechanismBehaviour(ZombieMechanismBehaviour mode);
  void OnUnpinned();

  // The death side: a hit of some damage on a part, the two tools that kill outright, and a
  // blow that bursts a zombie (a boss only takes a small head hit).
  void GetHitNew(float damage, TargetBodyPart bodyPart);
  void DieWithPainter();
  void DieWithVacuum();
  void Blow(bool player);

  static void Describe(TypeBuilder<ZombieController>& type);

 private:
  // Every change of state goes through here: a zombie re-plans its chase while it follows.
  void EnterState(ZombieState state);
  void CheckAttack();
  ZarqPlayerController* player() const;
  float GroundDistanceToPlayer() const;
  void PlanPathTo(Vec3 target);
  void OverrideWithRandomClip(const std::string& clipName,
                              const std::vector<AssetRef<AnimationClip>>& pool);
  void DropArmour(bool everyPiece);
  float ColliderHeight() const;
  void Death(bool player);
  void PlaySound(int id);

  // The last planned path, kept so that planning every few frames reuses its corners.
  NavPath plannedPath_;
};

}  // namespace zarq
