#pragma once
// A dressed character whose outfit changes in steps: each golden step swaps one more everyday
// piece for a golden one with its gold wiring, each jewel step puts on one more jewelled
// piece, and a jewel colour tints the shared material. The scene's bindings call the steps.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "minigames/JewelleryColor.h"

namespace zarq {

class GameManager;

class CostumeKeeper : public Component {
 public:
  Ref<GameManager> _gameManager;
  int normalDressId = 0;
  int goldWiresId = 0;
  int goldenDressId = 0;
  int jewelDressId = 0;
  Ref<SceneObject> leftSlipper;
  Ref<SceneObject> rightSlipper;
  std::vector<Ref<SceneObject>> normalDresses;
  std::vector<Ref<SceneObject>> goldenDresses;
  std::vector<Ref<SceneObject>> goldWires;
  std::vector<Ref<SceneObject>> jewelDresses;
  std::vector<Ref<SceneObject>> meshes_gold;
  std::vector<Ref<SceneObject>> meshes_jewellary;
  Color redColor;
  Color blueColor;
  Color greenColor;
  AssetRef<Material> material;

  void OnStart() override;

  void Open();
  void Close();
  void Dok();
  void OpenJewel(JewelleryColor jewelleryColor);
  void ChangeColor(int jewelColorId);

  static void Describe(TypeBuilder<CostumeKeeper>& type);
};

}  // namespace zarq
