#pragma once
// Swings a dissolve line up and down through its object, over and over.
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"

namespace zarq {

class DissolveObject : public Component {
 public:
  float noiseStrength = 0.25f;
  float objectHeight = 1.0f;    // the line travels half of it above and below the origin
  AssetRef<Material> material;  // its renderer's own copy of its first material

  void OnCreated() override;
  void OnFrame() override;
  void SetHeight(float height);
  static void Describe(TypeBuilder<DissolveObject>& type);
};

}  // namespace zarq
