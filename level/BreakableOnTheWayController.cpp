/*
 * Counts a target's hit points down and breaks it once. OnStart looks up the game manager and puts
 * the starting health on the label; trigger contacts then go through Hit, which is also registered
 * as an operation, and Hit hands over to Break when the points run out. Once _state is Dead, Hit
 * returns at once, so the sounds and the shake are not repeated.
 */
#include "level/BreakableOnTheWayController.h"

#include <string>

#include "audio/GameSounds.h"
#include "audio/MakeNoiseZarq.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "level/GameManager.h"
#include "level/Tags.h"
#include "level/UFOCollisionChecker.h"

namespace zarq {

void BreakableOnTheWayController::Describe(TypeBuilder<BreakableOnTheWayController>& type) {
  type.Field("_state", &BreakableOnTheWayController::_state)
      .Field("label3D", &BreakableOnTheWayController::label3D)
      .Field("_health", &BreakableOnTheWayController::_health)
      .Field("_healthStarted", &BreakableOnTheWayController::_healthStarted)
      .Field("hasCoin", &BreakableOnTheWayController::hasCoin)
      .Field("_gameManager", &BreakableOnTheWayController::_gameManager)
      .Field("_connectedGem", &BreakableOnTheWayController::_connectedGem)
      .Field("_id", &BreakableOnTheWayController::_id)
      .Field("_lifeCount", &BreakableOnTheWayController::_lifeCount)
      .Field("hasGem", &BreakableOnTheWayController::hasGem)
      .Field("gemYPos", &BreakableOnTheWayController::gemYPos)
      .Field("coinYPos", &BreakableOnTheWayController::coinYPos)
      .Field("isFinalObject", &BreakableOnTheWayController::isFinalObject)
      .Field("canTakeDamage", &BreakableOnTheWayController::canTakeDamage)
      .Field("damageCount", &BreakableOnTheWayController::damageCount)
      .Field("_connectedCoin", &BreakableOnTheWayController::_connectedCoin)
      .Field("rewardThrowForceX", &BreakableOnTheWayController::rewardThrowForceX)
      .Field("rewardThrowForceY", &BreakableOnTheWayController::rewardThrowForceY)
      .Field("rewardThrowForceZ", &BreakableOnTheWayController::rewardThrowForceZ)
      .Operation("Hit", &BreakableOnTheWayController::Hit);
}
ZARQ_REGISTER(BreakableOnTheWayController);

void BreakableOnTheWayController::OnStart() {
  // Replaces any reference loaded from the content. Hit and Break both check for an empty one.
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  ShowHealth();
  _state = BreakableState::Live;
  _healthStarted = _health;
}

// What flies or runs into the target hurts it; anything else passing by does not.
void BreakableOnTheWayController::OnTriggerEntered(Collider& other) {
  const SceneObject& toucher = other.object();
  // Either sign is enough, and a toucher with both still costs one point.
  if (toucher.GetComponent<UFOCollisionChecker>() || toucher.tag == tags::Player) Hit(1);
}

void BreakableOnTheWayController::Hit(int damage) {
  if (_state == BreakableState::Dead) return;
  const int before = _health;
  _health -= damage;
  // The coin sound needs a blow that takes exactly the points that were left: with 1 left, Hit(1)
  // plays it, while Hit(2) breaks the target without it.
  if (damage == before && hasCoin && _gameManager && _gameManager->_makeNoise)
    _gameManager->_makeNoise->PlaySFX(sounds::BreakableCoinHit);
  // Has to come before Break, which blanks the label when there is a game manager; in the other
  // order the number would be written back onto a broken target.
  ShowHealth();
  if (_health > 0) return;
  Break();
}

void BreakableOnTheWayController::Break() {
  // Set ahead of the early return, so the target is dead to further hits even without a game
  // manager.
  _state = BreakableState::Dead;
  if (!_gameManager) return;
  if (_gameManager->_makeNoise) _gameManager->_makeNoise->PlaySFX(sounds::BreakableDestroyed);
  if (label3D) label3D->text.clear();
  if (_gameManager->_cameraShaker)
    _gameManager->_cameraShaker->Shake(kShakeScale, false, kShakeSeconds);
}

void BreakableOnTheWayController::ShowHealth() {
  if (label3D) label3D->text = std::to_string(_health);
}

}  // namespace zarq
