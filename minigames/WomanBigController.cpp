/*
 * Drives the customer's animator, strips her hand of rings and nails, and plays the lipstick
 * effect. Setup comes first: it finds the game manager and the animator that the later calls use,
 * and sets `run` when it is done. A reaction draws a random type, raises its trigger and then
 * draws a new idle type. The lipstick object shown and hidden belongs to the customer registered
 * with the game manager, who may be another instance than the one called.
 */
#include "minigames/WomanBigController.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "level/GameManager.h"
#include "minigames/JewelleryHolder.h"

namespace zarq {
namespace {

void Hide(const Ref<SceneObject>& object) {
  if (object) object->SetShown(false);
}

void HideAll(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) Hide(object);
}

}  // namespace

void WomanBigController::Describe(TypeBuilder<WomanBigController>& type) {
  type.Field("skinnedMeshRenderer", &WomanBigController::skinnedMeshRenderer)
      .Field("skinnedMeshRendererEyeLip", &WomanBigController::skinnedMeshRendererEyeLip)
      .Field("jewelleryHolder", &WomanBigController::jewelleryHolder)
      .Field("_gameManager", &WomanBigController::_gameManager)
      .Field("_ANIMATOR", &WomanBigController::_ANIMATOR)
      .Field("hairPosition", &WomanBigController::hairPosition)
      .Field("earRingPosition", &WomanBigController::earRingPosition)
      .Field("dressPosition", &WomanBigController::dressPosition)
      .Field("lipsPosition", &WomanBigController::lipsPosition)
      .Field("tattooHandPosition", &WomanBigController::tattooHandPosition)
      .Field("tattooBellyPosition", &WomanBigController::tattooBellyPosition)
      .Field("tattooLeftChestPosition", &WomanBigController::tattooLeftChestPosition)
      .Field("tattooRightChestPosition", &WomanBigController::tattooRightChestPosition)
      .Field("tattooLeftArmPosition", &WomanBigController::tattooLeftArmPosition)
      .Field("tattooRightArmPosition", &WomanBigController::tattooRightArmPosition)
      .Field("tattooLeftLegPosition", &WomanBigController::tattooLeftLegPosition)
      .Field("dressPiriltis", &WomanBigController::dressPiriltis)
      .Field("hairPiriltis", &WomanBigController::hairPiriltis)
      .Field("earRingPiriltis", &WomanBigController::earRingPiriltis)
      .Field("lipsPiriltis", &WomanBigController::lipsPiriltis)
      .Field("tattooPiriltis", &WomanBigController::tattooPiriltis)
      .Field("lipsstickAnimation", &WomanBigController::lipsstickAnimation)
      .Field("run", &WomanBigController::run)
      .Operation("Setup", &WomanBigController::Setup)
      .Operation("EndTrigger", &WomanBigController::EndTrigger)
      .Operation("EndIdleTrigger", &WomanBigController::EndIdleTrigger)
      .Operation("Upset", &WomanBigController::Upset)
      .Operation("Happy", &WomanBigController::Happy)
      .Operation("PlayLipstickAnimation", &WomanBigController::PlayLipstickAnimation);
}
ZARQ_REGISTER(WomanBigController);

void WomanBigController::Setup() {
  run = false;
  // These two lookups must precede the calls below: registeredCustomer() gives null without the
  // manager, and without the animator the idle type would be drawn but not set.
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _ANIMATOR = Ref<Animator>(GetComponent<Animator>());
  SetIdleAnimation();
  if (WomanBigController* customer = registeredCustomer()) Hide(customer->lipsstickAnimation);
  BareHand();
  // `run` turns true even when there is no holder, animator or registered customer, since each of
  // those steps skips itself.
  run = true;
}

// The rings and nail looks come off; the bruise, the particles and the bracelets stay as the
// level placed them.
void WomanBigController::BareHand() {
  if (!jewelleryHolder) return;
  for (const Finger& finger : jewelleryHolder->hand.fingers) {
    for (const Bogum& slot : finger.bogums) {
      HideAll(slot.ringsBad);
      HideAll(slot.ringsGood);
    }
    Hide(finger.nailPurple);
    for (const NailTypes& nail : finger.nailTypes) {
      Hide(nail.nailLong);
      Hide(nail.nailShort);
    }
  }
}

void WomanBigController::EndTrigger() {
  if (_ANIMATOR) _ANIMATOR->SetTrigger("End");
}

void WomanBigController::EndIdleTrigger() {
  if (_ANIMATOR) _ANIMATOR->SetTrigger("EndIdle");
}

void WomanBigController::SetIdleAnimation() {
  SetRandomFloat("IdleTypeId", kIdleTypes);
}

void WomanBigController::Upset() {
  // The type goes in before the trigger, so the value is in place when the trigger is raised. The
  // idle type is drawn last, so a reaction takes two draws from the random sequence, in this
  // order.
  SetRandomFloat("UpsetTypeId", kUpsetTypes);
  if (_ANIMATOR) _ANIMATOR->SetTrigger("Upset");
  SetIdleAnimation();
}

// Keeps the same order and the same two draws as Upset, with its own parameter, range and trigger.
void WomanBigController::Happy() {
  SetRandomFloat("HappyTypeId", kHappyTypes);
  if (_ANIMATOR) _ANIMATOR->SetTrigger("Happy");
  SetIdleAnimation();
}

// The draw is made even without a controller, so that a run's random sequence does not
// depend on whether the customer is animated.
void WomanBigController::SetRandomFloat(const char* parameter, int choices) {
  const int choice = world().random().Range(0, choices);
  if (_ANIMATOR) _ANIMATOR->SetFloat(parameter, static_cast<float>(choice));
}

void WomanBigController::PlayLipstickAnimation() {
  WomanBigController* customer = registeredCustomer();
  // Without a registered customer nothing is shown and no timer starts.
  if (!customer) return;
  if (customer->lipsstickAnimation) customer->lipsstickAnimation->SetShown(true);
  const int sparkles = static_cast<int>(customer->lipsPiriltis.size());
  // An empty list makes no draw, so unlike SetRandomFloat this call moves the random sequence on
  // only when the registered customer has sparkles.
  if (sparkles > 0) {
    const auto pick = static_cast<std::size_t>(world().random().Range(0, sparkles));
    // The pick counts the director's customer's sparkles and shows one of this one's: in a
    // normal scene they are the same list, and a shorter own list shows none.
    if (pick < lipsPiriltis.size() && lipsPiriltis[pick]) lipsPiriltis[pick]->SetShown(true);
  }
  // The routine hides only the lipstick object; the sparkle shown above is left as it is.
  StartRoutine(StopLipstickAnimationIE());
}

Routine WomanBigController::StopLipstickAnimationIE() {
  co_await Wait(kLipstickSeconds);
  // The customer is looked up again after the wait rather than kept across it, because the
  // registered one may have changed or gone by then.
  if (WomanBigController* customer = registeredCustomer()) Hide(customer->lipsstickAnimation);
}

// Callers must test for null: there may be no manager yet, or a manager with no customer set.
WomanBigController* WomanBigController::registeredCustomer() const {
  if (!_gameManager) return nullptr;
  return _gameManager->womanBig.get();
}

}  // namespace zarq
