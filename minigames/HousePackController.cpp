/*
 * Alternates a 3D label between two texts on a timer, and fills a list of circle images in step
 * once the player has entered the trigger. The two run separately: the label routine begins at
 * start and loops without end, while the circles stay empty until `captured` is set and OnFrame
 * begins to advance `fillRate`. That angle, 0 to 360, carries the fill from frame to frame;
 * UpdateCircleIn draws it as a fraction and also resets it.
 */
#include "minigames/HousePackController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "engine/ui/UIImage.h"
#include "level/GameManager.h"
#include "level/Tags.h"

namespace zarq {

void HousePackController::Describe(TypeBuilder<HousePackController>& type) {
  type.Field("_gameManager", &HousePackController::_gameManager)
      .Field("label3D", &HousePackController::label3D)
      .Field("priceTagChangeInterval", &HousePackController::priceTagChangeInterval)
      .Field("priceText", &HousePackController::priceText)
      .Field("weaponText", &HousePackController::weaponText)
      .Field("showPriceTagText", &HousePackController::showPriceTagText)
      .Field("fillRate", &HousePackController::fillRate)
      .Field("fillSpeed", &HousePackController::fillSpeed)
      .Field("deFillSpeed", &HousePackController::deFillSpeed)
      .Field("inside", &HousePackController::inside)
      .Field("houseCircleInList", &HousePackController::houseCircleInList)
      .Field("captured", &HousePackController::captured)
      .Field("spawnSpeed", &HousePackController::spawnSpeed)
      .Field("painterSpawnPoint", &HousePackController::painterSpawnPoint);
}
ZARQ_REGISTER(HousePackController);

void HousePackController::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  UpdateCircleIn(0.0f);
  StartRoutine(ChangeLabelIE());
}

Routine HousePackController::ChangeLabelIE() {
  for (;;) {
    // The flag is flipped after the choice, so between changes it tells which text comes next:
    // starting from true the order is price, weapon, price.
    const std::string& next = showPriceTagText ? priceText : weaponText;
    if (label3D) label3D->text = next;
    showPriceTagText = !showPriceTagText;
    co_await Wait(priceTagChangeInterval);
  }
}

// Capture is for good: the circles loop from then on.
void HousePackController::OnTriggerEntered(Collider& other) {
  if (!captured && other.object().tag == tags::Player) captured = true;
}

void HousePackController::OnTriggerLeft(Collider& other) {
  if (!captured && other.object().tag == tags::Player) inside = false;
}

void HousePackController::OnFrame() {
  if (!captured) return;
  // At 40 a second a full turn takes about 9 seconds. The clamp keeps a long frame from
  // overshooting: 365 would give 1.014 and miss the full test in UpdateCircleIn.
  fillRate = Clamp(fillRate + spawnSpeed * world().time().deltaTime(), 0.0f, kFullTurn);
  UpdateCircleIn(fillRate / kFullTurn);
}

// Full circles show for one frame and start again from empty.
void HousePackController::UpdateCircleIn(float fillAmount) {
  for (const Ref<UIImage>& circle : houseCircleInList)
    if (circle) circle->fillAmount = fillAmount;
  // With a tolerance of 0.01, an angle above 356.4 already counts as full.
  if (captured && std::abs(fillAmount - 1.0f) < kFullEnough) fillRate = 0.0f;
}

}  // namespace zarq
