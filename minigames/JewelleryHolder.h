#pragma once
// The beauty customer's hand model and the material sets of her looks. Only the hand is
// worked on in play; the rest is level data kept for the looks.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "minigames/Hand.h"

namespace zarq {

class JewelleryHolder : public Component {
 public:
  Hand hand;
  std::vector<AssetRef<Material>> nailMaterials;
  std::vector<AssetRef<Material>> morlukMaterials;
  std::vector<AssetRef<Material>> handMaterials;
  std::vector<AssetRef<Material>> hairMaterials;
  std::vector<AssetRef<Material>> skinMaterials;
  std::vector<AssetRef<Material>> dressMaterials;
  std::vector<AssetRef<Material>> eyeMaterials;
  std::vector<AssetRef<Material>> lipMaterials;
  std::vector<AssetRef<Material>> tattooHandMaterials;
  std::vector<AssetRef<Material>> tattooArmMaterials;
  std::vector<AssetRef<Material>> tattooBellyMaterials;
  std::vector<AssetRef<Material>> tattooChestLeftMaterials;
  std::vector<AssetRef<Material>> tattooChestRightMaterials;
  std::vector<AssetRef<Material>> tattooLegMaterials;
  AssetRef<Material> tattooPlaceHolderMaterial;
  std::vector<Ref<SceneObject>> hairs;
  std::vector<Ref<SceneObject>> earRing;

  void OnStart() override;
  static void Describe(TypeBuilder<JewelleryHolder>& type);
};

}  // namespace zarq
