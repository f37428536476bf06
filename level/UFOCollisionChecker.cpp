#include "level/UFOCollisionChecker.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "level/GameManager.h"
#include "level/Tags.h"
#include "level/X1X2GameController.h"
#include "ui/UIManager.h"

namespace zarq {

void UFOCollisionChecker::Describe(TypeBuilder<UFOCollisionChecker>& type) {
  type.Field("_myTransform", &UFOCollisionChecker::_myTransform)
      .Field("_gameManager", &UFOCollisionChecker::_gameManager)
      .Field("_X1X2GameController", &UFOCollisionChecker::_X1X2GameController)
      .Field("rb", &UFOCollisionChecker::rb);
}
ZARQ_REGISTER(UFOCollisionChecker);

void UFOCollisionChecker::OnStart() {
  _myTransform = Ref<SceneObject>(&object());
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _X1X2GameController = Ref<X1X2GameController>(world().FindFirst<X1X2GameController>());
  if (!rb) rb = Ref<RigidBody>(GetComponent<RigidBody>());
  // Made and dropped unstarted: the routine pool takes room for its frame as the level loads,
  // not when it first runs mid-level.
  [[maybe_unused]] const Routine unstarted = Die();
}

void UFOCollisionChecker::OnTriggerEntered(Collider& other) {
  const SceneObject& target = other.object();
  if (target.tag != tags::Breakable || Layers::NameOf(target.layer) != layers::Breakable) return;
  if (dropping_) return;
  dropping_ = true;
  world().log().Info("Değdi");
  if (_X1X2GameController) {
    int& order = _X1X2GameController->order;
    if (_gameManager && _gameManager->_gameUIManager) {
      // Appended, not "X" + number: GCC 12's optimiser warns falsely on a short literal put
      // in front of a string, which fails the release build.
      std::string message = "X";
      message += std::to_string(order);
      _gameManager->_gameUIManager->ShowImportantMessage(message);
    }
    ++order;
  }
  StartRoutine(Die());
}

Routine UFOCollisionChecker::Die() {
  co_await Wait(kDropDelay);
  if (X1X2GameController* formation = _X1X2GameController.get()) {
    formation->Remove(object());
    formation->ChangeFollowedUFO();
  }
  if (RigidBody* body = rb.get()) {
    body->isKinematic = false;
    body->useGravity = true;
  }
  co_await NextFrame();
}

}  // namespace zarq
