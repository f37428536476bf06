#pragma once
// A plainer formation than the multiplier run: it reads the stick only to notice the first
// input, and pushes its saucers straight ahead.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class RigidBody;

class UFOManager : public Component {
 public:
  Ref<SceneObject> _myTransform;
  Ref<GameManager> _gameManager;
  Ref<SceneObject> _mainCameraTransform;
  Ref<SceneObject> _bloodPartickle;
  std::vector<Ref<SceneObject>> UFOS;
  std::vector<Ref<RigidBody>> UFOSRB;
  Vec3 moveDirection{0.0f};
  bool stopCharacter = false;
  float _magnitude = 0.0f;
  float _h = 0.0f;
  float _v = 0.0f;
  Vec3 _direction{0.0f};
  bool run = false;

  void OnStart() override;
  void OnFrame() override;
  Routine PushIE();

  static void Describe(TypeBuilder<UFOManager>& type);

 private:
  static constexpr float kPushSpeed = 10.0f;
  static constexpr float kCatchUp = 30.0f;
  static constexpr float kInputThreshold = 0.1f;
};

}  // namespace zarq
