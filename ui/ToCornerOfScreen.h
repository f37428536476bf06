#pragma once
// Places an object at a top corner of the screen, where the collected keys (left) and gems
// (right) fly to.
#include "engine/content/TypeRegistry.h"
#include "player/CollectibleType.h"

namespace zarq {

class ToCornerOfScreen : public Component {
 public:
  CollectibleType collectibleType = CollectibleType::Dollar;

  void OnStart() override;
  static void Describe(TypeBuilder<ToCornerOfScreen>& type);
};

}  // namespace zarq
