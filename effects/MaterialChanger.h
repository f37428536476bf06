#pragma once
// Gives its renderer (or, without one, its second child's) the material chosen by number.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"

namespace zarq {

class MaterialChanger : public Component {
 public:
  std::vector<AssetRef<Material>> materials;
  int materialId = 0;

  void OnStart() override;
  static void Describe(TypeBuilder<MaterialChanger>& type);
};

}  // namespace zarq
