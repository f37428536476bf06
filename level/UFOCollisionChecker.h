#pragma once
// On each saucer of the multiplier run: a touched target shows the next multiplier label and
// the saucer drops out of the formation, falling under gravity.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class RigidBody;
class X1X2GameController;

class UFOCollisionChecker : public Component {
 public:
  Ref<SceneObject> _myTransform;
  Ref<GameManager> _gameManager;
  Ref<X1X2GameController> _X1X2GameController;
  Ref<RigidBody> rb;

  void OnStart() override;
  void OnTriggerEntered(Collider& other) override;
  Routine Die();

  static void Describe(TypeBuilder<UFOCollisionChecker>& type);

 private:
  static constexpr float kDropDelay = 0.1f;
  // Set once the saucer has counted a target: a saucer on its way out, or already falling,
  // shows no more labels.
  bool dropping_ = false;
};

}  // namespace zarq
