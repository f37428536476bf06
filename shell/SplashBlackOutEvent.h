#pragma once
// On the splash's fade-to-black: its end event hands over to the level scene.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class SplashBlackOutEvent : public Component {
 public:
  void ActivateScene();
  static void Describe(TypeBuilder<SplashBlackOutEvent>& type);
};

}  // namespace zarq
