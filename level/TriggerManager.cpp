#include "level/TriggerManager.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "level/GameManager.h"
#include "level/IsFinal.h"
#include "level/Tags.h"
#include "minigames/WomanBigController.h"

namespace zarq {
namespace {

bool IsFinalObject(const SceneObject& object) {
  const IsFinal* mark = object.GetComponent<IsFinal>();
  return mark && mark->isFinal;
}

bool Is(const SceneObject& object, std::string_view tag, std::string_view layer) {
  return object.tag == tag && Layers::NameOf(object.layer) == layer;
}

}  // namespace

void TriggerManager::Describe(TypeBuilder<TriggerManager>& type) {
  type.Field("triggerType", &TriggerManager::triggerType)
      .Field("label3D", &TriggerManager::label3D)
      .Field("label3DMaterials", &TriggerManager::label3DMaterials)
      .Field("_gameManager", &TriggerManager::_gameManager);
}
ZARQ_REGISTER(TriggerManager);

void TriggerManager::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  SetLook(kNormalLook);
}

void TriggerManager::OnTriggerEntered(Collider& other) {
  Meet(other.object());
}

// Every item has one tag, so at most one row applies. The surprise item is the one kind an
// `Output` volume leaves the text alone for.
void TriggerManager::Meet(SceneObject& other) {
  const bool item = Is(other, tags::Oje, layers::Collectible) ||
                    Is(other, tags::Bracelet, layers::Collectible) ||
                    Is(other, tags::Tattoo, layers::Collectible);
  const bool surprise = Is(other, tags::Suprise, layers::Collectible);
  const bool obstacle = Is(other, tags::Obstacle, layers::Obstacle);
  if (!item && !surprise && !obstacle) return;
  switch (triggerType) {
    case TriggerType::Input:
      if (obstacle) Warn();
      break;
    case TriggerType::Output:
      if (!surprise) ClearText();
      break;
    case TriggerType::Last:
      if (IsFinalObject(other)) EndOperation();
      if (obstacle) ClearText();
      Take(other);
      break;
  }
}

// The warning keeps its look afterwards: only the text is cleared.
void TriggerManager::Warn() {
  SetLook(kWarningLook);
  if (label3D) label3D->text = "ESCAPE!";
}

void TriggerManager::ClearText() {
  if (label3D) label3D->text.clear();
}

void TriggerManager::Take(SceneObject& other) {
  other.SetShown(false);
}

void TriggerManager::EndOperation() {
  if (!_gameManager) return;
  GameManager& manager = *_gameManager;
  manager.ChangeCameraFOV(60, 60, 1.2f);
  manager.OpenFinalCamera();
  if (manager.womanBig) manager.womanBig->EndTrigger();
  manager.StageEndNewAfterTime();
}

void TriggerManager::SetLook(int entry) {
  if (!label3D) return;
  if (entry < static_cast<int>(label3DMaterials.size()))
    label3D->material = label3DMaterials[static_cast<std::size_t>(entry)];
}

}  // namespace zarq
