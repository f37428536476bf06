/*
 * Drives one zombie from waiting to death as a state machine. An idle zombie watches for the
 * player each frame, then enters Following, where a repeating call plans its path; in Follow mode
 * it also attacks once close enough. State changes go through EnterState, which ties the path call
 * to Following. Operations registered by name set further states, and several test the current
 * state first, so their order matters. Hits wear down health in GetHitNew, while the painter, the
 * vacuum and a blow to an ordinary zombie end in Death, which takes the zombie off the level's
 * lists.
 */
#include "zombies/ZombieController.h"

#include <algorithm>
#include <cmath>

#include "audio/GameSounds.h"
#include "audio/MakeNoiseZarq.h"
#include "effects/Flicker.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "level/DeactivateMe.h"
#include "level/EventingScript.h"
#include "level/GameManager.h"
#include "player/ZarqPlayerController.h"
#include "shell/Utilitiess.h"
#include "zombies/ZombieDamageController.h"

namespace zarq {
namespace {

constexpr std::string_view kWallTag = "WallCollider";
// Four path plans a second while following.
constexpr float kRepathInterval = 0.25f;
// Must keep the spelling of the operation registered in Describe: the repeating call is started,
// looked up and cancelled by this name.
constexpr const char* kRepath = "CalculatePathToPlayerFollow";

// A snapshot in the holder's order, so an index drawn later picks the same child. No holder gives
// an empty list.
std::vector<Ref<SceneObject>> ChildrenOf(const Ref<SceneObject>& holder) {
  std::vector<Ref<SceneObject>> children;
  if (holder)
    for (SceneObject* child : holder->children()) children.emplace_back(*child);
  return children;
}

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
  for (const Ref<SceneObject>& each : objects)
    if (each) each->SetShown(shown);
}

// The signed angle, about `axis`, that turns `from` onto `to`, in degrees.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  // A zero-length vector has no direction and would divide by zero below, so it counts as no turn
  // at all.
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths <= 0.0f) return 0.0f;
  // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
  const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
  const float unsigned_ = std::acos(cosine) * 57.2957795f;
  // The cross product gives the side of the turn: from (0,0,1) to (1,0,0) about (0,1,0) it is
  // (0,1,0), so the result is +90; swapped, it is -90. Exactly opposite vectors have a zero cross
  // product and give +180.
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -unsigned_ : unsigned_;
}

}  // namespace

void ZombieController::Describe(TypeBuilder<ZombieController>& type) {
  type.Field("_gamePlayManager", &ZombieController::_gamePlayManager)
      .Field("boss", &ZombieController::boss)
      .Field("_eventingScripts", &ZombieController::_eventingScripts)
      .Field("_zombieState", &ZombieController::_zombieState)
      .Field("zombieBehaviour", &ZombieController::zombieBehaviour)
      .Field("_zombieMechanismBehaviour", &ZombieController::_zombieMechanismBehaviour)
      .Field("_zombiSkinsHolder", &ZombieController::_zombiSkinsHolder)
      .Field("_zombiHitSkinsHolder", &ZombieController::_zombiHitSkinsHolder)
      .Field("_zombiBossSkinsHolder", &ZombieController::_zombiBossSkinsHolder)
      .Field("_zombiSkins", &ZombieController::_zombiSkins)
      .Field("_zombiHitSkins", &ZombieController::_zombiHitSkins)
      .Field("_zombiBossSkins", &ZombieController::_zombiBossSkins)
      .Field("skinId", &ZombieController::skinId)
      .Field("hitSkinId", &ZombieController::hitSkinId)
      .Field("_collider", &ZombieController::_collider)
      .Field("_animator", &ZombieController::_animator)
      .Field("_idleAnimationClips", &ZombieController::_idleAnimationClips)
      .Field("_walkAnimationClips", &ZombieController::_walkAnimationClips)
      .Field("_runAnimationClips", &ZombieController::_runAnimationClips)
      .Field("_agent", &ZombieController::_agent)
      .Field("_damageController", &ZombieController::_damageController)
      .Field("_flicker", &ZombieController::_flicker)
      .Field("deactivateMe", &ZombieController::deactivateMe)
      .Field("deactivateDelay", &ZombieController::deactivateDelay)
      .Field("_myTransform", &ZombieController::_myTransform)
      .Field("_targetTransform", &ZombieController::_targetTransform)
      .Field("_targetDistance", &ZombieController::_targetDistance)
      .Field("_targetSeeRange", &ZombieController::_targetSeeRange)
      .Field("_attackRange", &ZombieController::_attackRange)
      .Field("_health", &ZombieController::_health)
      .Field("_headPart", &ZombieController::_headPart)
      .Field("headArmorsSkinned", &ZombieController::headArmorsSkinned)
      .Field("leftArmArmorsSkinned", &ZombieController::leftArmArmorsSkinned)
      .Field("rightArmArmorsSkinned", &ZombieController::rightArmArmorsSkinned)
      .Field("leftFootArmorsSkinned", &ZombieController::leftFootArmorsSkinned)
      .Field("righFootArmorsSkinned", &ZombieController::righFootArmorsSkinned)
      .Field("bodyArmorsSkinned", &ZombieController::bodyArmorsSkinned)
      .Field("headArmorsMesh", &ZombieController::headArmorsMesh)
      .Field("leftArmArmorsMesh", &ZombieController::leftArmArmorsMesh)
      .Field("rightArmArmorsMesh", &ZombieController::rightArmArmorsMesh)
      .Field("leftFootArmorsMesh", &ZombieController::leftFootArmorsMesh)
      .Field("righFootArmorsMesh", &ZombieController::righFootArmorsMesh)
      .Field("bodyArmorsMesh", &ZombieController::bodyArmorsMesh)
      .Field("dontStartMusic", &ZombieController::dontStartMusic)
      .Field("_groundYPos", &ZombieController::_groundYPos)
      .Field("_lives", &ZombieController::_lives)
      .Field("_healthStarted", &ZombieController::_healthStarted)
      .Operation("SetZombieSkin", &ZombieController::SetZombieSkin)
      .Operation("EatPlayer", &ZombieController::EatPlayer)
      .Operation("Hit", &ZombieController::Hit)
      .Operation("HitState", &ZombieController::HitState)
      .Operation("AttackState", &ZombieController::AttackState)
      .Operation("Attack", &ZombieController::Attack)
      .Operation("StandingState", &ZombieController::StandingState)
      .Operation("HitEnd", &ZombieController::HitEnd)
      .Operation("EatCollider", &ZombieController::EatCollider)
      .Operation("CancelGroke", &ZombieController::CancelGroke)
      .Operation("CheckCloserEnemy", &ZombieController::CheckCloserEnemy)
      .Operation("CalculatePathToPlayerFollow", &ZombieController::CalculatePathToPlayerFollow)
      .Operation("CalculatePathToPlayer", &ZombieController::CalculatePathToPlayer)
      .Operation("SetIdleAnimations", &ZombieController::SetIdleAnimations)
      .Operation("SetWalkAnimations", &ZombieController::SetWalkAnimations)
      .Operation("SetRunAnimations", &ZombieController::SetRunAnimations)
      .Operation("UpdateZombieMechanismBehaviour",
                 &ZombieController::UpdateZombieMechanismBehaviour)
      .Operation("OnUnpinned", &ZombieController::OnUnpinned)
      .Operation("GetHitNew", &ZombieController::GetHitNew)
      .Operation("DieWithPainter", &ZombieController::DieWithPainter)
      .Operation("DieWithVacuum", &ZombieController::DieWithVacuum)
      .Operation("Blow", &ZombieController::Blow);
}
ZARQ_REGISTER(ZombieController);

// Finds what the zombie works with. The manager, the skin lists, the damage controller and the
// flicker are looked up here and replace whatever those fields held before.
void ZombieController::OnCreated() {
  _gamePlayManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _zombiSkins = ChildrenOf(_zombiSkinsHolder);
  _zombiHitSkins = ChildrenOf(_zombiHitSkinsHolder);
  _zombiBossSkins = ChildrenOf(_zombiBossSkinsHolder);
  // The override layer is the animator's own: a fresh one starts with no clip replaced, and
  // room for the idle and run clips a zombie overrides as it goes.
  constexpr std::size_t kOverriddenClips = 4;
  if (_animator) {
    _animator->clipOverrides.clear();
    _animator->clipOverrides.reserve(kOverriddenClips);
  }
  _damageController = Ref<ZombieDamageController>(GetComponent<ZombieDamageController>());
  _flicker = Ref<Flicker>(GetComponent<Flicker>());
  _myTransform = Ref<SceneObject>(object());
  // PlanPathTo clears and refills this one path, and clearing a vector keeps its room, so the
  // repeated planning need not allocate while the corners fit.
  plannedPath_.corners.reserve(kPathCornerRoom);
}

// Settles a random mode for good, which Death relies on: it ignores a zombie that is neither
// Follow nor RunAway. The draw gives 0, 1 or 2, and 0 means Follow.
void ZombieController::OnStart() {
  // One zombie in three attacks.
  if (_zombieMechanismBehaviour == ZombieMechanismBehaviour::Random)
    _zombieMechanismBehaviour = world().random().Range(0, 3) == 0
                                    ? ZombieMechanismBehaviour::Follow
                                    : ZombieMechanismBehaviour::RunAway;
  // Death takes this entry out again.
  if (_gamePlayManager) _gamePlayManager->_allZombies.emplace_back(*this);
  EnterState(ZombieState::idle);
  if (_damageController) _damageController->ResetDamage();
  if (_collider) {
    _collider->SetEnabled(true);
    _collider->center = Vec3(0.0f, 1.0f, 0.0f);
    _collider->height = 2.0f;
  }
  SetZombieSkin();
}

// Draws a normal skin and a hit skin but shows only the normal one; the hit skin waits for the
// lethal hit in GetHitNew.
void ZombieController::SetZombieSkin() {
  ShowAll(_zombiSkins, false);
  ShowAll(_zombiHitSkins, false);
  ShowAll(_zombiBossSkins, false);
  skinId = world().random().Range(0, static_cast<int>(_zombiSkins.size()));
  hitSkinId = world().random().Range(0, static_cast<int>(_zombiHitSkins.size()));
  // With an empty list the bound check below shows nothing, and a negative id turns into a huge
  // index that fails it too.
  const auto shown = static_cast<std::size_t>(skinId);
  if (shown < _zombiSkins.size() && _zombiSkins[shown]) _zombiSkins[shown]->SetShown(true);
  // The stage set-up shows a boss larger.
  if (!boss && object().parent()) object().parent()->transform().localScale = Vec3(1.0f);
}

// Looked up through the manager at each use, so a player assigned later is found. Null without a
// manager or a player, which callers must check.
ZarqPlayerController* ZombieController::player() const {
  return _gamePlayManager ? _gamePlayManager->_zarqPlayerController.get() : nullptr;
}

// With no player the distance is infinite, so range tests read it as out of reach.
float ZombieController::GroundDistanceToPlayer() const {
  const ZarqPlayerController* runner = player();
  if (!runner) return std::numeric_limits<float>::infinity();
  return Utilitiess::Distance(transform().position(), runner->transform().position());
}

// Path planning runs exactly while the zombie follows: leaving Following cancels the repeating
// call. Entering it again starts no second one, but does start a new one if the call was cancelled
// meanwhile, as AttackState does.
void ZombieController::EnterState(ZombieState state) {
  const ZombieState was = _zombieState;
  _zombieState = state;
  if (was == ZombieState::Following && state != ZombieState::Following) CancelCall(kRepath);
  if (state == ZombieState::Following && !IsCallPending(kRepath))
    CallRepeating(kRepath, 0.0f, kRepathInterval);
  // A dead zombie walks no further on its last path.
  if (state == ZombieState::Death && _agent) _agent->ResetPath();
}

void ZombieController::OnFrame() {
  if (_zombieState == ZombieState::idle) {
    ZarqPlayerController* runner = player();
    // A player found implies a manager, so the manager needs no check of its own. Zombies also
    // stay idle until the manager has its player input.
    if (!runner || !_gamePlayManager->_playerInput) return;
    // The edge of the range counts as seen: with a range of 4, a player at exactly 4 wakes the
    // zombie.
    if (GroundDistanceToPlayer() > _targetSeeRange) return;
    if (_animator) _animator->SetTrigger("Run");
    // The target is set before the state changes, because the path call that Following starts does
    // nothing without one.
    _targetTransform = Ref<SceneObject>(runner->object());
    EnterState(ZombieState::Following);
    // The attack check therefore waits for the next frame, even if the player is already within
    // reach.
    return;
  }
  // A RunAway zombie passes through Following as well, but is never sent to attack from here.
  if (_zombieState == ZombieState::Following &&
      _zombieMechanismBehaviour == ZombieMechanismBehaviour::Follow)
    CheckAttack();
}

// A zombie in reach stops the player and attacks; its attack animation does the rest.
void ZombieController::CheckAttack() {
  if (_zombieState != ZombieState::Following) return;
  ZarqPlayerController* runner = player();
  if (!runner || GroundDistanceToPlayer() > _attackRange) return;
  // Leaving Following stops the path planning and makes the test at the top fail on later frames,
  // so the player is stopped once per approach.
  EnterState(ZombieState::Hit);
  runner->stopCharacter = true;
  runner->GotoIdle();
  if (_animator && !_animator->IsInTransition(0)) _animator->SetTrigger("Attack");
}

void ZombieController::EatPlayer() {
  if (_zombieMechanismBehaviour != ZombieMechanismBehaviour::Follow) return;
  if (_zombieState == ZombieState::Following || _zombieState == ZombieState::Hit) CheckAttack();
}

// The blow itself, which counts only in the Hit state that CheckAttack sets. Moving on to Dancing
// means a second call from the same attack does not smash the player again.
void ZombieController::Hit() {
  world().log().Info("Hittt");
  if (_zombieState != ZombieState::Hit) return;
  EnterState(ZombieState::Dancing);
  if (ZarqPlayerController* runner = player()) runner->PlayerSmash();
}

void ZombieController::HitState() {
  EnterState(ZombieState::Hit);
}

// Turns the zombie to its victim and tells the player from which side it is being eaten. Pending
// calls are cancelled first, even when a dead zombie or a dead player then ends the method early.
void ZombieController::AttackState() {
  CancelAllCalls();
  ZarqPlayerController* runner = player();
  const bool targetIsPlayer = runner && _targetTransform.get() == &runner->object();
  if (targetIsPlayer && (_zombieState == ZombieState::Death || runner->_death)) return;
  EnterState(ZombieState::Attack);
  if (!_targetTransform) return;
  const Transform& target = _targetTransform->transform();
  const Vec3 toTarget = target.position() - transform().position();
  // On the same spot there is no direction to look along, so the zombie keeps its rotation.
  if (glm::length(toTarget) > 1e-5f) transform().SetRotation(LookRotation(toTarget, kUp));
  const Vec3 targetForward = target.rotation() * kForward;
  // The angle runs from the direction of the zombie, seen from the victim, to the victim's
  // forward: 0 is straight ahead, 180 behind. With the victim at the origin facing (0,0,1) and the
  // zombie at (1,0,0), it is -90 about (0,1,0).
  if (runner)
    runner->ZombieEating(
        SignedAngle(transform().position() - target.position(), targetForward, kUp));
}

// Starts the attack animation without leaving Following. The repeating path call goes on, but
// finds the agent disabled and plans nothing.
void ZombieController::Attack() {
  if (_zombieMechanismBehaviour != ZombieMechanismBehaviour::Follow ||
      _zombieState != ZombieState::Following)
    return;
  // Tested before anything changes: during a blend the agent stays enabled and the zombie keeps
  // moving.
  if (_animator && _animator->IsInTransition(0)) return;
  if (_animator) _animator->SetTrigger("Attack");
  if (_agent) _agent->SetEnabled(false);
}

// The centre is half the height, here and in EatCollider, so an upright capsule keeps its foot at
// 0: it spans 0 to 2 standing and 0 to 1 crouched. Change both values together.
void ZombieController::StandingState() {
  EnterState(ZombieState::Standing);
  if (!_collider) return;
  _collider->center = Vec3(0.0f, 1.0f, 0.0f);
  _collider->height = 2.0f;
}

// The zombie crouches over its victim.
void ZombieController::EatCollider() {
  if (!_collider) return;
  _collider->center = Vec3(0.0f, 0.5f, 0.0f);
  _collider->height = 1.0f;
}

// The raised speed stays until it is set again; the painter and vacuum endings put it back to 1.
void ZombieController::HitEnd() {
  if (_animator) _animator->SetFloat("Speed", 1.5f);
}

// OnFrame does nothing in Wander, so the zombie neither looks for the player nor attacks until
// another operation changes its state.
void ZombieController::CancelGroke() {
  EnterState(ZombieState::Wander);
  if (_animator) _animator->Play("WalkA");
}

// Refreshes the target and its distance without touching the state. A zombie that is attacking or
// dead keeps the target it has.
void ZombieController::CheckCloserEnemy() {
  if (_zombieMechanismBehaviour != ZombieMechanismBehaviour::Follow ||
      _zombieState == ZombieState::Attack || _zombieState == ZombieState::Death)
    return;
  ZarqPlayerController* runner = player();
  if (!runner) return;
  _targetDistance = GroundDistanceToPlayer();
  _targetTransform = Ref<SceneObject>(runner->object());
}

// Needs an agent, which the caller checks. A complete path is handed over as it is, a partial one
// together with the real target, and in all other cases the agent gets the bare destination.
void ZombieController::PlanPathTo(Vec3 target) {
  NavAgent& agent = *_agent;
  // The agent's own area comes first, otherwise the first one found in the world.
  WalkableArea* area = agent.area ? agent.area.get() : world().FindFirst<WalkableArea>();
  NavPath& path = plannedPath_;
  path.corners.clear();
  // The path object is reused, so without this reset a Complete or Partial left from the last plan
  // could be taken for this one's result when there is no area.
  path.status = NavPathStatus::Invalid;
  if (area && area->CalculatePath(transform().position(), target, path) &&
      path.status == NavPathStatus::Complete) {
    agent.SetPath(path);
    return;
  }
  // Short of the target, the agent heads for it as a destination: as near as the ground goes.
  if (path.status == NavPathStatus::Partial && agent.SetPath(path)) {
    agent.destination = target;
    return;
  }
  // Reached without an area, without a usable path, or when the agent refuses the partial one.
  agent.SetDestination(target);
}

// The body of the repeating call. A missing target or a disabled agent skips this turn only; the
// call keeps running and plans again once both are there.
void ZombieController::CalculatePathToPlayerFollow() {
  if (_zombieState != ZombieState::Following || !_agent || !_agent->enabled() || !_targetTransform)
    return;
  PlanPathTo(_targetTransform->transform().position());
}

// The same planning, for zombies in Follow mode only.
void ZombieController::CalculatePathToPlayer() {
  if (_zombieMechanismBehaviour != ZombieMechanismBehaviour::Follow) return;
  CalculatePathToPlayerFollow();
}

// Puts a clip drawn evenly from the pool in place of the named one. An empty pool or no animator
// leaves the clips as they are.
void ZombieController::OverrideWithRandomClip(const std::string& clipName,
                                              const std::vector<AssetRef<AnimationClip>>& pool) {
  if (!_animator || pool.empty()) return;
  const int pick = world().random().Range(0, static_cast<int>(pool.size()));
  _animator->OverrideClip(clipName, pool[static_cast<std::size_t>(pick)]);
}

// Back in idle, the zombie watches for the player again in OnFrame. The death test, here and in
// the two methods below, keeps a late call from reviving a body.
void ZombieController::SetIdleAnimations(std::string animName) {
  if (_zombieState == ZombieState::Death) return;
  EnterState(ZombieState::idle);
  OverrideWithRandomClip(animName, _idleAnimationClips);
}

// Entering Following starts path planning again if it had stopped; until a target is set, that
// planning does nothing.
void ZombieController::SetWalkAnimations(std::string animName) {
  if (_zombieState == ZombieState::Death) return;
  EnterState(ZombieState::Following);
  if (_animator) _animator->SetBool("Down", false);
  OverrideWithRandomClip(animName, _walkAnimationClips);
  // A running zombie always runs, a walking one never does, and a random one draws again at each
  // call, with an even chance.
  const bool runs =
      zombieBehaviour == ZombieBehaviour::running ||
      (zombieBehaviour == ZombieBehaviour::random && world().random().Range(0, 2) == 0);
  if (runs && _animator) _animator->SetTrigger("Run");
}

void ZombieController::SetRunAnimations(std::string aimName) {
  if (_zombieState == ZombieState::Death) return;
  OverrideWithRandomClip(aimName, _runAnimationClips);
}

// Pass Follow or RunAway: Random is resolved only in OnStart, and Death does nothing for a zombie
// still in it.
void ZombieController::UpdateZombieMechanismBehaviour(ZombieMechanismBehaviour mode) {
  _zombieMechanismBehaviour = mode;
}

void ZombieController::OnUnpinned() {
  world().log().Info("unpinned");
}

// A wall the zombie touches disappears; anything with another tag is ignored.
void ZombieController::OnTriggerEntered(Collider& other) {
  if (other.object().tag != kWallTag) return;
  world().log().Info("WallCollider");
  other.object().SetShown(false);
}

// Gives the height of the collider's centre, not its full height: 1 standing, 0.5 crouched, and 0
// without a collider. The damage controller receives it as the height of the hit.
float ZombieController::ColliderHeight() const {
  return _collider ? _collider->center.y : 0.0f;
}

void ZombieController::PlaySound(int id) {
  if (_gamePlayManager && _gamePlayManager->_makeNoise) _gamePlayManager->_makeNoise->PlaySFX(id);
}

// Worn pieces hide and their loose copies drop off, free of the body: every piece on a death,
// the first of each group on a hit that is survived.
void ZombieController::DropArmour(bool everyPiece) {
  // Entry i of this array and of the next must name the same body part, and the loop's 6 must
  // match the length of both.
  const std::vector<Ref<SceneObject>>* worn[] = {&headArmorsSkinned,     &leftArmArmorsSkinned,
                                                 &rightArmArmorsSkinned, &leftFootArmorsSkinned,
                                                 &righFootArmorsSkinned, &bodyArmorsSkinned};
  const std::vector<Ref<SceneObject>>* loose[] = {&headArmorsMesh,     &leftArmArmorsMesh,
                                                  &rightArmArmorsMesh, &leftFootArmorsMesh,
                                                  &righFootArmorsMesh, &bodyArmorsMesh};
  // Works on a worn or a loose group alike: each piece is shown or hidden and then detached.
  // Unless all are wanted, it stops after the first entry, even a null one. The lists are not
  // shortened, so a later survived hit handles the same first entries again.
  auto drop = [](const std::vector<Ref<SceneObject>>& group, bool show, bool all) {
    for (const Ref<SceneObject>& piece : group) {
      if (piece) {
        piece->SetShown(show);
        piece->SetParent(nullptr);
      }
      if (!all) return;
    }
  };
  for (std::size_t i = 0; i < 6; ++i) {
    drop(*worn[i], false, everyPiece);
    drop(*loose[i], true, everyPiece);
  }
}

// Takes damage and, once health is used up, turns the zombie into a body. Health of exactly 0 is
// already lethal. From 50, a hit of 40 to the body leaves 10, while the same hit to the head
// counts as 60 and kills.
void ZombieController::GetHitNew(float damage, TargetBodyPart bodyPart) {
  if (_zombieState == ZombieState::Death) return;
  if (bodyPart == TargetBodyPart::Head) {
    // The head swells with each hit and stays so: three hits take its scale from 1.0 to 1.6.
    if (_headPart) _headPart->transform().localScale += Vec3(0.2f);
    damage *= 1.5f;
  }
  _health -= damage;
  if (_health > 0.0f) {
    DropArmour(false);
    return;
  }
  // Set before the rest, so that path planning stops, the agent drops its path and any further hit
  // returns at the top.
  EnterState(ZombieState::Death);
  if (_animator) _animator->ResetTrigger("Attack");
  const auto skin = static_cast<std::size_t>(skinId);
  const auto hitSkin = static_cast<std::size_t>(hitSkinId);
  // The normal skin gives way to the hit skin drawn in SetZombieSkin.
  if (skin < _zombiSkins.size() && _zombiSkins[skin]) _zombiSkins[skin]->SetShown(false);
  if (hitSkin < _zombiHitSkins.size() && _zombiHitSkins[hitSkin])
    _zombiHitSkins[hitSkin]->SetShown(true);
  if (_flicker) _flicker->RemoveBody(1.5f);
  DropArmour(true);
  // Animation stops before the damage controller takes over the body below.
  if (_animator) _animator->SetEnabled(false);
  // Every lethal hit tears off the head, whatever part it struck.
  const float yPos = ColliderHeight();
  // Stands in when there is no player. Otherwise the vector runs from the zombie to the player and
  // is not normalised, so its length is their distance.
  Vec3 toPlayer = kForward;
  if (const ZarqPlayerController* runner = player())
    toPlayer = runner->transform().position() - transform().position();
  if (_damageController) {
    _damageController->Die(TargetBodyPart::Head, yPos, toPlayer, false, false);
    _damageController->DamageNew(yPos, false, TargetBodyPart::Head);
  }
}

void ZombieController::DieWithPainter() {
  if (_zombieState == ZombieState::Death) return;
  if (_animator) {
    // Waiting triggers are cleared and the speed restored while the animator is still on; Death
    // switches it off.
    _animator->ResetTrigger("Attack");
    _animator->ResetTrigger("ToDown");
    _animator->SetFloat("Speed", 1.0f);
  }
  // Passing false leaves the coin count alone, here and for the vacuum.
  Death(false);
  if (_flicker) _flicker->RemoveBody(1.5f);
  // The body stays pinned.
  if (_damageController)
    _damageController->Die(TargetBodyPart::Head, ColliderHeight(), kForward, false, true);
}

// No check of its own: on a dead zombie only the death procedure holds back.
void ZombieController::DieWithVacuum() {
  if (_animator) {
    _animator->ResetTrigger("Attack");
    _animator->ResetTrigger("ToDown");
    _animator->SetFloat("Speed", 1.0f);
  }
  Death(false);
  // Unlike the painter's ending, no body removal is started here, and the last argument is false
  // where the painter passes true to keep the body pinned.
  if (_damageController)
    _damageController->Die(TargetBodyPart::Head, ColliderHeight(), kForward, false, false);
}

// Ends an ordinary zombie at once, but only wears a boss down: each blow counts as a head hit of 1
// x 1.5, so a boss with 50 health takes 34 of them. The wide see range lets an idle boss notice
// the player from up to 100 away.
void ZombieController::Blow(bool byPlayer) {
  if (boss) {
    _targetSeeRange = 100.0f;
    GetHitNew(1.0f, TargetBodyPart::Head);
    return;
  }
  ShowAll(_zombiSkins, false);
  if (_damageController) _damageController->BlowFX();
  Death(byPlayer);
}

// The level's bookkeeping for a death, done once: a zombie already dead returns before anything is
// counted.
void ZombieController::Death(bool byPlayer) {
  const bool counted = _zombieMechanismBehaviour == ZombieMechanismBehaviour::Follow ||
                       _zombieMechanismBehaviour == ZombieMechanismBehaviour::RunAway;
  if (!counted || _zombieState == ZombieState::Death) return;
  CancelAllCalls();
  // Set before the scripts below run, so one that leads back here returns at once. It also clears
  // the agent's path while the agent is still enabled.
  EnterState(ZombieState::Death);
  GameManager* manager = _gamePlayManager.get();
  if (manager) {
    // This shrinks the manager's list, so a loop over that list that kills zombies must run on a
    // copy or its iterators become invalid.
    std::erase_if(manager->_allZombies,
                  [this](const Ref<ZombieController>& each) { return each.get() == this; });
    if (byPlayer) manager->UpdateCoinCount();
    // The stage targets hold the zombies' parent objects, so the parent is what gets compared.
    if (SceneObject* parent = object().parent())
      std::erase_if(manager->_stageTargets,
                    [parent](const Ref<SceneObject>& each) { return each.get() == parent; });
  }
  // The scripts run after the lists have let go of this zombie but before activeZombies drops, so
  // they still see it in that count.
  for (const Ref<EventingScript>& script : _eventingScripts)
    if (script) script->ExecuteEvents();
  if (manager) --manager->activeZombies;
  PlaySound(sounds::ZombieDeath);
  if (_agent) _agent->SetEnabled(false);
  if (_collider) _collider->SetEnabled(false);
  if (_animator) _animator->SetEnabled(false);
  // The boxes on the body's parts go as well as the main collider, so the fallen body no longer
  // registers through them.
  for (BoxCollider* box : object().GetComponentsInChildren<BoxCollider>(true))
    box->SetEnabled(false);
  if (deactivateMe) deactivateMe->DeactivateMeProc(deactivateDelay);
  // The component itself goes last, once the delayed deactivation has been handed to deactivateMe.
  SetEnabled(false);
}

}  // namespace zarq
