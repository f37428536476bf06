#pragma once
// A house pack placed in a level: its 3D label alternates between the price and the item, and
// once the runner has run into it, its circles fill from empty to full over and over. It only
// displays; nothing is bought.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class Text3D;
class UIImage;

class HousePackController : public Component {
 public:
  Ref<GameManager> _gameManager;
  Ref<Text3D> label3D;
  float priceTagChangeInterval = 5.0f;
  std::string priceText;
  std::string weaponText;
  bool showPriceTagText = true;
  float fillRate = 0.0f;  // 0..360
  float fillSpeed = 20.0f;
  float deFillSpeed = 10.0f;
  bool inside = false;
  std::vector<Ref<UIImage>> houseCircleInList;
  bool captured = false;
  float spawnSpeed = 40.0f;  // of 360 a second
  Ref<SceneObject> painterSpawnPoint;

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;
  Routine ChangeLabelIE();

  static void Describe(TypeBuilder<HousePackController>& type);

 private:
  static constexpr float kFullTurn = 360.0f;
  static constexpr float kFullEnough = 0.01f;

  void UpdateCircleIn(float fillAmount);
};

}  // namespace zarq
