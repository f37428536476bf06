#pragma once
// The confetti of wardrobe level 3.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class VirtualCamera;

class L3Controller : public Component {
 public:
  Ref<SceneObject> l3Confetti;  // kept for the level designer; the one shown is l3confetti
  bool beltbool = false;
  bool tshirtbool = false;
  bool giftbool = false;
  bool handbagbool = false;
  Ref<SceneObject> l3confetti;
  Ref<VirtualCamera> activeCam;  // kept for the level designer

  void SuccesLevel();
  static void Describe(TypeBuilder<L3Controller>& type);
};

}  // namespace zarq
