#pragma once
// Text shown in the 3D scene at its object's pose, facing along the object's forward. Whether
// it shows is its object's shown flag. Its material, when it has one, is its look (a warning
// text switches to a louder one); `color` tints it.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"

namespace zarq {

class Text3D : public Component {
 public:
  std::string text;
  Color color;
  float fontSize = 36.0f;  // in points
  AssetRef<Material> material;

  static void Describe(TypeBuilder<Text3D>& type);
};

}  // namespace zarq
