#pragma once
// Shows the wardrobe view when it first comes into the scene.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class CamMgr : public Component {
 public:
  Ref<SceneObject> CameraFridgeView;

  void OnStart() override;

  static void Describe(TypeBuilder<CamMgr>& type);
};

}  // namespace zarq
