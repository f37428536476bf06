#pragma once
// Makes the runner change its hand sign every few seconds once the run has begun: a closed
// sign of a random kind, then open again, and so on until the level is finished.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;

class HandPositionChanger : public Component {
 public:
  Ref<GameManager> _gameManager;
  bool isClosed = false;

  void OnStart() override;
  void ChangeSign();

  static void Describe(TypeBuilder<HandPositionChanger>& type);

 private:
  static constexpr float kFirstChange = 3.0f;
  static constexpr float kShortestInterval = 4.0f;
  static constexpr float kLongestInterval = 5.0f;
  static constexpr int kClosedSigns = 3;
};

}  // namespace zarq
