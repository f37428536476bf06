#pragma once
// Swaps the scene's sky when a scene event asks.
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"

namespace zarq {

class ChangeSkyBox : public Component {
 public:
  AssetRef<Material> SkyBoxMat;

  void SetSkyBoxMat();
  static void Describe(TypeBuilder<ChangeSkyBox>& type);
};

}  // namespace zarq
