#pragma once
// One of a beauty run's trigger volumes. What it meets is told apart by tag and layer: an
// `Input` volume warns of an obstacle on the 3D text, an `Output` volume clears the text, and
// the `Last` volume hides what it meets and ends the run at the final item: the final view,
// the customer's end reaction and the level's completion.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "level/TriggerType.h"

namespace zarq {

class GameManager;
class Text3D;

class TriggerManager : public Component {
 public:
  TriggerType triggerType = TriggerType::Input;
  Ref<Text3D> label3D;
  std::vector<AssetRef<Material>> label3DMaterials;  // 0: the normal look, 1: the warning
  Ref<GameManager> _gameManager;

  void OnStart() override;
  void OnTriggerEntered(Collider& other) override;

  static void Describe(TypeBuilder<TriggerManager>& type);

 private:
  static constexpr int kNormalLook = 0;
  static constexpr int kWarningLook = 1;

  void Meet(SceneObject& other);
  void Warn();
  void ClearText();
  void Take(SceneObject& other);
  void EndOperation();
  void SetLook(int entry);
};

}  // namespace zarq
