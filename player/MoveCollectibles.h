#pragma once
// A pick-up that slides along the track by itself, backward along its own axis.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class MoveCollectibles : public Component {
 public:
  bool move = false;
  float speed = 0.0f;

  void OnFrame() override;

  static void Describe(TypeBuilder<MoveCollectibles>& type);
};

}  // namespace zarq
