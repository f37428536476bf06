#pragma once
// Blends the level's fog offset from one value to another over about 2.5 seconds.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;

class FogFollowScript : public Component {
 public:
  float current = 0.0f;
  float target = 0.0f;
  float x = 0.0f;  // the last blended value
  Ref<GameManager> _gameManager;

  void OnStart() override;
  void Call();
  static void Describe(TypeBuilder<FogFollowScript>& type);

 private:
  Routine Blend();
};

}  // namespace zarq
