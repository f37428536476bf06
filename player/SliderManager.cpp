/*
 * Builds one zip line from three sets of lane markers and runs its crane. SetZip, called on
 * enabling, again at start and by name as an operation, shows the lane picked by `sliderLMR`,
 * hides the other lanes' platforms, resets the crane's look and fits the pipe. It also stores the
 * end position toward which OnFrame slides the crane while `isSliding` is set. A lane changed
 * later has no effect until SetZip runs again.
 */
#include "player/SliderManager.h"

#include <string>

#include "engine/core/World.h"
#include "level/GameManager.h"
#include "player/ZipLine.h"

namespace zarq {

void SliderManager::Describe(TypeBuilder<SliderManager>& type) {
  type.Field("pipeZipline", &SliderManager::pipeZipline)
      .Field("craneMain", &SliderManager::craneMain)
      .Field("craneOpen", &SliderManager::craneOpen)
      .Field("craneClosed", &SliderManager::craneClosed)
      .Field("craneParticleFXHolder", &SliderManager::craneParticleFXHolder)
      .Field("platformUst", &SliderManager::platformUst)
      .Field("platformAlt", &SliderManager::platformAlt)
      .Field("craneMoveSpeed", &SliderManager::craneMoveSpeed)
      .Field("isSliding", &SliderManager::isSliding)
      .Field("sliderLMR", &SliderManager::sliderLMR)
      .Field("zipLeftUst", &SliderManager::zipLeftUst)
      .Field("zipLeftAlt", &SliderManager::zipLeftAlt)
      .Field("zipLeftUstL", &SliderManager::zipLeftUstL)
      .Field("zipLeftAltL", &SliderManager::zipLeftAltL)
      .Field("zipMiddleUst", &SliderManager::zipMiddleUst)
      .Field("zipMiddleAlt", &SliderManager::zipMiddleAlt)
      .Field("zipMiddleUstL", &SliderManager::zipMiddleUstL)
      .Field("zipMiddleAltL", &SliderManager::zipMiddleAltL)
      .Field("zipRightUst", &SliderManager::zipRightUst)
      .Field("zipRightAlt", &SliderManager::zipRightAlt)
      .Field("zipRightUstL", &SliderManager::zipRightUstL)
      .Field("zipRightAltL", &SliderManager::zipRightAltL)
      .Field("scaleFactor", &SliderManager::scaleFactor)
      .Field("calculatedEndPosition", &SliderManager::calculatedEndPosition)
      .Field("_gameManager", &SliderManager::_gameManager)
      .Operation("SetZip", &SliderManager::SetZip)
      .Operation("ActivateSlidingParticleFX", &SliderManager::ActivateSlidingParticleFX);
}
ZARQ_REGISTER(SliderManager);

void SliderManager::OnEnabled() {
  SetZip();
}

void SliderManager::OnStart() {
  // When no GameManager is found, OnFrame has no finished level to check for and slides the crane
  // regardless.
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  SetZip();
}

// The four references are filled in by position, so their order must match ZipLane's members.
ZipLane SliderManager::Lane(SliderLMR lane) const {
  switch (lane) {
    case SliderLMR::Left:
      return {zipLeftUst, zipLeftAlt, zipLeftUstL, zipLeftAltL};
    case SliderLMR::Middle:
      return {zipMiddleUst, zipMiddleAlt, zipMiddleUstL, zipMiddleAltL};
    case SliderLMR::Right:
      return {zipRightUst, zipRightAlt, zipRightUstL, zipRightAltL};
  }
  // Reached only by a number outside the three lanes; SetZip turns such a number away before it
  // asks for a lane.
  return {};
}

// A lane number content made up builds nothing at all.
void SliderManager::SetZip() {
  // The enum is open, so a number such as 3 can arrive here. Returning before anything is touched
  // leaves the line built earlier as it was.
  if (sliderLMR != SliderLMR::Left && sliderLMR != SliderLMR::Middle &&
      sliderLMR != SliderLMR::Right)
    return;
  const ZipLane lane = Lane(sliderLMR);
  ShowLane(lane);
  for (SliderLMR other : {SliderLMR::Left, SliderLMR::Middle, SliderLMR::Right})
    if (other != sliderLMR) HideLanePlatforms(Lane(other));
  platformUst = lane.upperPlatform;
  platformAlt = lane.lowerPlatform;
  // Puts the crane back to its closed look with the effect off, which also undoes
  // ActivateSlidingParticleFX. `isSliding` is left alone, so a rebuild during a slide doesn't end
  // it.
  if (craneClosed) craneClosed->SetShown(true);
  if (craneOpen) craneOpen->SetShown(false);
  if (craneParticleFXHolder) craneParticleFXHolder->SetShown(false);
  const float end = sliderLMR == SliderLMR::Right ? kRightLaneEnd : kLaneEnd;
  // The cast drops the decimals that to_string would write for a float: the right lane logs
  // "calculatedEnd34".
  world().log().Info("calculatedEnd" + std::to_string(static_cast<int>(end)));
  calculatedEndPosition = {0.0f, 0.0f, end};
  FitZipLine(lane, pipeZipline.get(), craneMain.get(), transform().forward(), scaleFactor);
}

// A finished level leaves the crane where it is, even mid-slide.
void SliderManager::OnFrame() {
  if (!isSliding || !craneMain) return;
  // Only the motion stops here; `isSliding` stays set.
  if (_gameManager && _gameManager->levelFinished) return;
  SlideCrane(*craneMain, calculatedEndPosition, craneMoveSpeed, scaleFactor,
             world().time().deltaTime());
}

void SliderManager::ActivateSlidingParticleFX(bool isActive) {
  if (craneParticleFXHolder) craneParticleFXHolder->SetShown(isActive);
}

}  // namespace zarq
