#pragma once
// Swaps the scene's sky when a scene event asks.
#include "engine/Material.h"
#include "engine/TypeRegistry.h"

namespace zarq {

class ChangeSkyBox : public Component {
 public:
  AssetRef<Material> SkyBoxMat;

  void SetSkyBoxMat();
  static void Describe(TypeBuilder<ChangeSkyBox>& type);
};

}  // namespace zarq
