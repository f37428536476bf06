/*
 * Turns away a placed item that touches another placed item or the wardrobe's body.
 * OnTriggerEntered marks the item and the director and hides it at once; WrongShow then brings it
 * back briefly in the warning material, switches it off and takes it off the director's lists.
 */
#include "minigames/ClothesCollider.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "minigames/FridgeScript.h"
#include "minigames/WardrobeTags.h"

namespace zarq {

void ClothesCollider::Describe(TypeBuilder<ClothesCollider>& type) {
  type.Field("_fridgeScript", &ClothesCollider::_fridgeScript)
      .Field("wrongMaterial", &ClothesCollider::wrongMaterial)
      .Field("lateObject", &ClothesCollider::lateObject)
      .Field("addOn", &ClothesCollider::addOn)
      .Operation("NonActiveİtem", &ClothesCollider::NonActiveİtem);
}
ZARQ_REGISTER(ClothesCollider);

void ClothesCollider::OnCreated() {
  _fridgeScript = Ref<FridgeScript>(world().FindFirst<FridgeScript>());
}

void ClothesCollider::OnTriggerEntered(Collider& other) {
  if (lateObject) return;
  const std::string& tag = other.object().tag;
  if (tag != wardrobe::Placed && tag != wardrobe::Body) return;
  // Nothing here resets this, so a rejection outlasts the director's own flag, which is shared by
  // all items.
  rejected_ = true;
  if (_fridgeScript) _fridgeScript->wrongClohes = true;
  if (Renderer* renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
  StartRoutine(WrongShow());
}

Routine ClothesCollider::WrongShow() {
  if (Renderer* renderer = GetComponent<Renderer>()) {
    if (wrongMaterial) renderer->SetMaterial(0, wrongMaterial);
    renderer->SetEnabled(true);
  }
  co_await Wait(0.04f);
  NonActiveİtem();
  if (FridgeScript* director = _fridgeScript.get()) {
    const auto isThis = [this](const Ref<SceneObject>& entry) { return entry.get() == &object(); };
    // The item is hidden, not destroyed, so its entries would otherwise stay in the lists and pass
    // for the newest or the late item.
    std::erase_if(director->newaddedObject, isThis);
    std::erase_if(director->lateObject, isThis);
  }
}

void ClothesCollider::NonActiveİtem() {
  if (Renderer* renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
  if (BoxCollider* collider = GetComponent<BoxCollider>()) collider->SetEnabled(false);
}

}  // namespace zarq
