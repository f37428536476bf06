/*
 * Carries out the actions of one stage event on the director, the runner, the sliders and the
 * interface. At level start GameManager calls SetupE, which stores the director and hides the
 * objects the event will show later. ExecuteEvents then walks the record in a fixed order, each
 * step testing its own switches, and finishes with the companions on the same object. The private
 * steps use the director without testing it, so they depend on the check at the top of
 * ExecuteEvents; the other references are tested where they are used.
 */
#include "level/EventingScript.h"

#include "audio/GameSounds.h"
#include "audio/MakeNoiseZarq.h"
#include "audio/PlaySound.h"
#include "audio/PlayerVoice.h"
#include "audio/SlideNoise.h"
#include "audio/Vibrate.h"
#include "audio/VibrationController.h"
#include "effects/CamSlowMotionDelay.h"
#include "effects/ShakeCamera.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Text3D.h"
#include "level/CutSceneScript.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "player/DollarChild.h"
#include "player/SliderManager.h"
#include "player/SliderManagerFinish.h"
#include "player/ZarqPlayerController.h"
#include "shell/ZarqPrefab.h"
#include "ui/UIManager.h"

namespace zarq {

void EventingScript::Describe(TypeBuilder<EventingScript>& type) {
  type.Field("eventing", &EventingScript::eventing)
      .Field("_gameManager", &EventingScript::_gameManager)
      .Operation("ExecuteEvents", &EventingScript::ExecuteEvents);
}
ZARQ_REGISTER(EventingScript);

namespace {

// Clears the follow flag on the object's spline follower. A missing object or one without a
// follower is passed over, so EndStage can hand over both level references unchecked.
void StopFollowing(const Ref<SceneObject>& object) {
  if (!object) return;
  if (SplineFollower* follower = object->GetComponent<SplineFollower>()) follower->follow = false;
}

}  // namespace

void EventingScript::SetupE(GameManager* gameManager) {
  // Stored before the event can run, which spares ExecuteEvents its search of the world. Calling
  // this again only repeats the assignment and the hiding, so an event reached by two paths in
  // GameManager::WireStage ends up the same.
  _gameManager = Ref<GameManager>(gameManager);
  for (const Ref<SceneObject>& object : eventing.activateObjects)
    if (object) object->SetShown(false);
}

// Prefers the controller held by the root and searches the world only when that link is missing.
// The result can still be null, so callers test it.
VibrationController* EventingScript::vibration() const {
  if (_gameManager && _gameManager->_zarqPrefab && _gameManager->_zarqPrefab->vibrationController)
    return _gameManager->_zarqPrefab->vibrationController.get();
  return world().FindFirst<VibrationController>();
}

// Shared by both kinds of slide. The haptic and the looping sound started here go on until
// EndSlide stops them, so each start needs a matching end event.
void EventingScript::StartSlide() {
  if (VibrationController* haptics = vibration()) haptics->Vibrate(0.4f, 0.4f, 15.0f);
  if (_gameManager->_PlayerVoice) _gameManager->_PlayerVoice->Speech(sounds::VoiceSlideStart);
  if (_gameManager->_slideNoise) _gameManager->_slideNoise->PlaySFX(sounds::SlideLoop);
}

void EventingScript::EndSlide() {
  if (VibrationController* haptics = vibration()) haptics->StopContinuousHaptic();
  if (_gameManager->_slideNoise) _gameManager->_slideNoise->StopAllSounds();
  if (_gameManager->_PlayerVoice) _gameManager->_PlayerVoice->Speech(sounds::VoiceSlideEnd);
}

// The spear leaves the runner's hand and flies on along its own forward axis, while the
// runner stops and the camera follows the throw.
void EventingScript::ReleaseSpear(ZarqPlayerController& player) {
  // Unparented before the runner is stopped and the velocity is set, so that the spear no longer
  // moves with the runner. A forward axis of (0, 0, 1) gives a velocity of (0, 0, 15). Without a
  // spear the runner still stops and the camera still changes.
  SceneObject* spear = player.x1X2Spear.get();
  if (spear) spear->SetParent(nullptr);
  player.stopCharacter = true;
  player.GotoIdle();
  if (spear)
    if (RigidBody* mover = spear->GetComponent<RigidBody>())
      mover->velocity = spear->transform().forward() * kSpearSpeed;
  player.OpenX1X2Cam();
}

// The number of the level resource that is playing, for whoever reads the log. A level that
// was not chosen through the order (a test scene, say) has no such number and logs none.
void EventingScript::LogLevelResourceNumber() {
  const ZarqPrefab* root = _gameManager->_zarqPrefab.get();
  if (!root || !root->gameConfig) return;
  const std::vector<int>& order = root->gameConfig->levelOrder;
  // Level numbers count from 1 and the order is indexed from 0: level 3 reads entry 2. Level 0
  // gives -1 and is turned away by the range check below.
  const int entry = root->currentLevelInd - 1;
  if (entry < 0 || entry >= static_cast<int>(order.size())) return;
  world().log().Info(std::to_string(order[static_cast<std::size_t>(entry)]));
}

// The steps run in this order, each only when its switch is on; several may be on at once.
void EventingScript::ExecuteEvents() {
  // An event that SetupE never reached looks for the director on its first run and keeps it. With
  // no director in the world nothing runs, not even the companions.
  if (!_gameManager) _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  if (!_gameManager) return;
  ShowAndHideObjects();
  DriveAnimators();
  ActOnPlayer();
  WalkOnBridge();
  // Starts come before their matching ends, so a record with both startSliding and endSliding on
  // leaves the slider with isSliding false.
  if (eventing.startSliding) StartSliding();
  if (eventing.startx1x2Game) StartMultiplierRun();
  if (eventing.releaseX1X2Arrow) ReleaseArrow();
  if (eventing.startSlidingFinish) StartSlidingFinish();
  if (eventing.endSliding) EndSliding();
  if (eventing.endSlidingFinish) EndSlidingFinish();
  if (eventing.endStage) EndStage();
  SlowMotion();
  RunCompanions();
}

// Levels without a player must not switch player actions on; they find none and skip them.
ZarqPlayerController* EventingScript::player() const {
  // Needs a valid _gameManager; the result is null in a level without a runner.
  return _gameManager->_zarqPlayerController.get();
}

void EventingScript::ShowAndHideObjects() {
  // Showing comes before hiding, so an object listed in both ends up hidden.
  for (const Ref<SceneObject>& object : eventing.activateObjects)
    if (object) object->SetShown(true);
  for (const Ref<SceneObject>& object : eventing.deactivateObjects)
    if (object) object->SetShown(false);
}

void EventingScript::DriveAnimators() {
  for (const PlayAnimator& play : eventing.playAnimators)
    if (play.animator) play.animator->SetTrigger(play.animTrigger);
  for (const SetAnimatorSpeed& set : eventing.setAnimatorSpeeds)
    if (set.animator) set.animator->speed = set.speed;
}

// Stop, fall, jump, the track speed and the trail's spacing.
void EventingScript::ActOnPlayer() {
  ZarqPlayerController* runner = player();
  if (!runner) return;
  if (eventing.stopPlayer) runner->stopCharacter = true;
  // The fall also marks the run as ending and as failed; the two flags belong together here,
  // whereas EndStage and StartMultiplierRun set gameWillEnd alone.
  if (eventing.fallPlayer) {
    runner->PlayerFall(kFallSpeedDivider);
    runner->gameWillEnd = true;
    runner->gameWillFail = true;
  }
  if (eventing.jumpPlayer) runner->PlayerJump();
  // A separate switch decides whether the speed applies, so a splineSpeed of 0 is a real value
  // that halts the follower rather than meaning "unset".
  if (eventing.changeSplineSpeed && runner->trackFollower)
    runner->trackFollower->followSpeed = eventing.splineSpeed;
  // Each trail piece gets the same offset. Empty references and pieces without a DollarChild are
  // skipped.
  if (eventing.changeSplineFollow)
    for (const Ref<SceneObject>& piece : runner->dollarChildObjects)
      if (DollarChild* child = piece ? piece->GetComponent<DollarChild>() : nullptr)
        child->offset = eventing.followDistance;
}

void EventingScript::WalkOnBridge() {
  // With both bridge switches on, the haptic is started and then stopped within the same call.
  if (eventing.startWalkingOnBridge) {
    world().log().Info("StartWalkingOnBridge");
    if (VibrationController* haptics = vibration()) haptics->Vibrate(0.3f, 0.3f, 15.0f);
  }
  if (eventing.stopWalkingOnBridge) {
    world().log().Info("Stop Walking On Bridge");
    if (VibrationController* haptics = vibration()) haptics->StopContinuousHaptic();
  }
}

void EventingScript::StartSliding() {
  world().log().Info("Start Sliding");
  // The start also sets the crane going: nothing else in a level would.
  if (SliderManager* slider = eventing.sliderManager.get()) {
    slider->ActivateSlidingParticleFX(true);
    slider->isSliding = true;
  }
  StartSlide();
}

void EventingScript::StartSlidingFinish() {
  world().log().Info("Start Sliding Finish");
  // Works on the finish slider, a separate reference from the one StartSliding uses. The sound and
  // haptic start even if that reference is empty.
  if (SliderManagerFinish* slider = eventing.sliderManagerFinish.get()) {
    slider->ActivateSlidingParticleFX(true);
    slider->isSliding = true;
  }
  StartSlide();
}

void EventingScript::EndSliding() {
  world().log().Info("EndSliding");
  // Undoes what StartSliding set, on the same slider reference; EndSlide then silences the loop
  // even when no slider is linked.
  if (SliderManager* slider = eventing.sliderManager.get()) {
    slider->ActivateSlidingParticleFX(false);
    slider->isSliding = false;
  }
  EndSlide();
}

void EventingScript::EndSlidingFinish() {
  world().log().Info("EndSlidingFinish");
  if (SliderManagerFinish* slider = eventing.sliderManagerFinish.get()) {
    slider->ActivateSlidingParticleFX(false);
    slider->isSliding = false;
  }
  EndSlide();
}

// The multiplier section starts with the success view, cut without the level's blend, and
// the level completes a fifth of a second later.
void EventingScript::StartMultiplierRun() {
  GameManager& manager = *_gameManager;
  world().log().Info("Start X1X2");
  // The section changes before the view and the runner do, so code called from here on already
  // sees X1X2.
  manager._gameSection = GameSection::X1X2;
  if (const LevelManagerSimple* level = manager._levelManager.get())
    manager.SwitchView(level->gameCam, level->onSuccessCam, ViewBlend::KeepBrain);
  if (ZarqPlayerController* runner = player()) {
    if (runner->_ANIMATOR) runner->_ANIMATOR->SetTrigger("Idle");
    runner->gameWillEnd = true;
  }
  manager.StageEndNewAfterTime();
}

void EventingScript::ReleaseArrow() {
  GameManager& manager = *_gameManager;
  world().log().Info("Release X1X2Arrow");
  manager._gameSection = GameSection::ArrowReleased;
  if (UIManager* ui = manager._gameUIManager.get()) {
    if (ui->levelProgressHolder) ui->levelProgressHolder->SetShown(false);
    if (ui->taptaptap) ui->taptaptap->SetShown(false);
  }
  // Copies the tap count at the moment of release, so later changes to _taptapCount do not alter
  // the finish value.
  manager._taptapCountFinish = manager._taptapCount;
  if (ZarqPlayerController* runner = player()) ReleaseSpear(*runner);
}

void EventingScript::EndStage() {
  GameManager& manager = *_gameManager;
  ZarqPlayerController* runner = player();
  if (const LevelManagerSimple* level = manager._levelManager.get())
    manager.SwitchView(level->gameCam, level->gameCam2X, ViewBlend::KeepBrain);
  if (runner) runner->gameWillEnd = true;
  // Both followers are stopped so that the camera and text objects stay where the stage ended.
  if (const LevelManagerSimple* level = manager._levelManager.get()) {
    StopFollowing(level->followCamObject);
    StopFollowing(level->followTextObject);
  }
  if (runner && runner->dollarCountText) runner->dollarCountText->text.clear();
  LogLevelResourceNumber();
  manager.StageEndNewAfterTime();
}

// Slow motion starting, the noise flag, and slow motion ending, in that order.
void EventingScript::SlowMotion() {
  GameManager& manager = *_gameManager;
  // Zero or a negative duration starts nothing. The ending step comes last, so a record with both
  // switched on starts the effect and then ends it.
  if (eventing.slowMotionEffect > 0.0f) {
    if (manager._makeNoise) {
      manager._makeNoise->PlaySFX(sounds::SlowMotionStart);
      manager._makeNoise->PlaySFX(sounds::SlowMotionStartLayer);
    }
    if (manager._camSlowMotionDelay)
      manager._camSlowMotionDelay->SlowMotionEffect(eventing.slowMotionEffect);
  }
  if (eventing.thereInNoiseFalse) manager._thereIsNoise = false;
  if (eventing.endSlowMotionEffect && manager._camSlowMotionDelay)
    manager._camSlowMotionDelay->EndMotionEffect();
}

// What the event's own object carries besides: a shake, a haptic, a sound, a cut scene.
void EventingScript::RunCompanions() {
  // Looked up at run time on this object alone; a companion that is absent is simply skipped.
  if (ShakeCamera* shake = GetComponent<ShakeCamera>()) shake->ShakeCamMyValue();
  if (Vibrate* vibrate = GetComponent<Vibrate>()) vibrate->VibrateMyHapticType();
  if (PlaySound* sound = GetComponent<PlaySound>()) sound->PlayMySound();
  if (CutSceneScript* cutScene = GetComponent<CutSceneScript>()) cutScene->CutSceneProc();
}

}  // namespace zarq
