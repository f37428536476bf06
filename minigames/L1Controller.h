#pragma once
// The confetti of wardrobe level 1.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class VirtualCamera;

class L1Controller : public Component {
 public:
  Ref<SceneObject> level1Confetti;
  Ref<VirtualCamera> activeCam;  // kept for the level designer

  void SuccesLevel();
  static void Describe(TypeBuilder<L1Controller>& type);
};

}  // namespace zarq
