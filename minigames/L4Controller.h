#pragma once
// The confetti of wardrobe level 4.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class VirtualCamera;

class L4Controller : public Component {
 public:
  Ref<SceneObject> level4Confetti;
  Ref<VirtualCamera> activeCam;  // kept for the level designer

  void SuccesLevel();
  static void Describe(TypeBuilder<L4Controller>& type);
};

}  // namespace zarq
