/*
 * Builds and runs a single zip line from the middle-lane markers, with no lane choice to check.
 * SetZip shows the lane, closes the crane, turns its effect off and stores the end position before
 * fitting the pipe. It runs on enabling and again at start, and can be called by name as an
 * operation. OnFrame then moves the crane toward the stored end while `isSliding` is set and the
 * level isn't finished.
 */
#include "player/SliderManagerFinish.h"

#include "engine/core/World.h"
#include "level/GameManager.h"
#include "player/ZipLine.h"

namespace zarq {

void SliderManagerFinish::Describe(TypeBuilder<SliderManagerFinish>& type) {
  type.Field("pipeZipline", &SliderManagerFinish::pipeZipline)
      .Field("craneMain", &SliderManagerFinish::craneMain)
      .Field("craneOpen", &SliderManagerFinish::craneOpen)
      .Field("craneClosed", &SliderManagerFinish::craneClosed)
      .Field("craneParticleFXHolder", &SliderManagerFinish::craneParticleFXHolder)
      .Field("platformUst", &SliderManagerFinish::platformUst)
      .Field("platformAlt", &SliderManagerFinish::platformAlt)
      .Field("craneMoveSpeedFinish", &SliderManagerFinish::craneMoveSpeedFinish)
      .Field("isSliding", &SliderManagerFinish::isSliding)
      .Field("zipMiddleUst", &SliderManagerFinish::zipMiddleUst)
      .Field("zipMiddleAlt", &SliderManagerFinish::zipMiddleAlt)
      .Field("zipMiddleUstL", &SliderManagerFinish::zipMiddleUstL)
      .Field("zipMiddleAltL", &SliderManagerFinish::zipMiddleAltL)
      .Field("scaleFactor", &SliderManagerFinish::scaleFactor)
      .Field("calculatedEndPosition", &SliderManagerFinish::calculatedEndPosition)
      .Field("_gameManager", &SliderManagerFinish::_gameManager)
      .Operation("SetZip", &SliderManagerFinish::SetZip)
      .Operation("ActivateSlidingParticleFX", &SliderManagerFinish::ActivateSlidingParticleFX);
}
ZARQ_REGISTER(SliderManagerFinish);

void SliderManagerFinish::OnEnabled() {
  SetZip();
}

void SliderManagerFinish::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  SetZip();
}

void SliderManagerFinish::SetZip() {
  // Filled in by position: the order must match ZipLane's members, or the line would be built
  // between the wrong markers.
  const ZipLane lane{zipMiddleUst, zipMiddleAlt, zipMiddleUstL, zipMiddleAltL};
  ShowLane(lane);
  platformUst = lane.upperPlatform;
  platformAlt = lane.lowerPlatform;
  if (craneClosed) craneClosed->SetShown(true);
  if (craneOpen) craneOpen->SetShown(false);
  if (craneParticleFXHolder) craneParticleFXHolder->SetShown(false);
  // Written on every build, so a value that content gives this field doesn't last.
  calculatedEndPosition = {0.0f, 0.0f, kEnd};
  FitZipLine(lane, pipeZipline.get(), craneMain.get(), transform().forward(), scaleFactor);
}

void SliderManagerFinish::OnFrame() {
  if (!isSliding || !craneMain) return;
  // Without a GameManager the level counts as unfinished and the crane keeps sliding.
  if (_gameManager && _gameManager->levelFinished) return;
  SlideCrane(*craneMain, calculatedEndPosition, craneMoveSpeedFinish, scaleFactor,
             world().time().deltaTime());
}

void SliderManagerFinish::ActivateSlidingParticleFX(bool isActive) {
  if (craneParticleFXHolder) craneParticleFXHolder->SetShown(isActive);
}

}  // namespace zarq
