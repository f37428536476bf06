#include "level/EventingScript.h"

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
#include "engine/camera/VirtualCamera.h"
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

void Show(const Ref<VirtualCamera>& camera, bool shown) {
  if (camera) camera->object().SetShown(shown);
}

void StopFollowing(const Ref<SceneObject>& object) {
  if (!object) return;
  if (SplineFollower* follower = object->GetComponent<SplineFollower>()) follower->follow = false;
}

}  // namespace

void EventingScript::SetupE(GameManager* gameManager) {
  _gameManager = Ref<GameManager>(gameManager);
  for (const Ref<SceneObject>& object : eventing.activateObjects)
    if (object) object->SetShown(false);
}

VibrationController* EventingScript::vibration() const {
  if (_gameManager && _gameManager->_zarqPrefab && _gameManager->_zarqPrefab->vibrationController)
    return _gameManager->_zarqPrefab->vibrationController.get();
  return world().FindFirst<VibrationController>();
}

void EventingScript::StartSlide() {
  if (VibrationController* haptics = vibration()) haptics->Vibrate(0.4f, 0.4f, 15.0f);
  if (_gameManager->_PlayerVoice) _gameManager->_PlayerVoice->Speech(1);
  if (_gameManager->_slideNoise) _gameManager->_slideNoise->PlaySFX(1);
}

void EventingScript::EndSlide() {
  if (VibrationController* haptics = vibration()) haptics->StopContinuousHaptic();
  if (_gameManager->_slideNoise) _gameManager->_slideNoise->StopAllSounds();
  if (_gameManager->_PlayerVoice) _gameManager->_PlayerVoice->Speech(2);
}

// The spear leaves the runner's hand and flies on along its own forward axis, while the
// runner stops and the camera follows the throw.
void EventingScript::ReleaseSpear(ZarqPlayerController& player) {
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
  const int entry = root->currentLevelInd - 1;
  if (entry < 0 || entry >= static_cast<int>(order.size())) return;
  world().log().Info(std::to_string(order[static_cast<std::size_t>(entry)]));
}

void EventingScript::ExecuteEvents() {
  if (!_gameManager) _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  if (!_gameManager) return;
  GameManager& manager = *_gameManager;
  LevelManagerSimple* level = manager._levelManager.get();
  // Levels without a player must not switch player actions on; they find none and skip them.
  ZarqPlayerController* player = manager._zarqPlayerController.get();
  Log& log = world().log();

  for (const Ref<SceneObject>& object : eventing.activateObjects)
    if (object) object->SetShown(true);
  for (const Ref<SceneObject>& object : eventing.deactivateObjects)
    if (object) object->SetShown(false);
  for (const PlayAnimator& play : eventing.playAnimators)
    if (play.animator) play.animator->SetTrigger(play.animTrigger);
  for (const SetAnimatorSpeed& set : eventing.setAnimatorSpeeds)
    if (set.animator) set.animator->speed = set.speed;
  if (eventing.stopPlayer && player) player->stopCharacter = true;
  if (eventing.fallPlayer && player) {
    // The fall is one of the player's endings, reached by its registered name.
    if (const Operation* fall = player->type().FindOperation("PlayerFall"))
      fall->call(*player, OperationArg{kFallSpeedDivider});
    player->gameWillEnd = true;
    player->gameWillFail = true;
  }
  if (eventing.jumpPlayer && player) player->PlayerJump();
  if (eventing.changeSplineSpeed && player && player->trackFollower)
    player->trackFollower->followSpeed = eventing.splineSpeed;
  if (eventing.changeSplineFollow && player)
    for (const Ref<SceneObject>& piece : player->dollarChildObjects)
      if (DollarChild* child = piece ? piece->GetComponent<DollarChild>() : nullptr)
        child->offset = eventing.followDistance;
  if (eventing.startWalkingOnBridge) {
    log.Info("StartWalkingOnBridge");
    if (VibrationController* haptics = vibration()) haptics->Vibrate(0.3f, 0.3f, 15.0f);
  }
  if (eventing.stopWalkingOnBridge) {
    log.Info("Stop Walking On Bridge");
    if (VibrationController* haptics = vibration()) haptics->StopContinuousHaptic();
  }
  if (eventing.startSliding) {
    log.Info("Start Sliding");
    if (eventing.sliderManager) eventing.sliderManager->ActivateSlidingParticleFX(true);
    StartSlide();
  }
  if (eventing.startx1x2Game) {
    log.Info("Start X1X2");
    manager._gameSection = GameSection::X1X2;
    if (level) {
      Show(level->gameCam, false);
      Show(level->onSuccessCam, true);
    }
    if (player) {
      if (player->_ANIMATOR) player->_ANIMATOR->SetTrigger("Idle");
      player->gameWillEnd = true;
    }
    manager.StageEndNewAfterTime();
  }
  if (eventing.releaseX1X2Arrow) {
    log.Info("Release X1X2Arrow");
    manager._gameSection = GameSection::ArrowReleased;
    if (UIManager* ui = manager._gameUIManager.get()) {
      if (ui->levelProgressHolder) ui->levelProgressHolder->SetShown(false);
      if (ui->taptaptap) ui->taptaptap->SetShown(false);
    }
    manager._taptapCountFinish = manager._taptapCount;
    if (player) ReleaseSpear(*player);
  }
  if (eventing.startSlidingFinish) {
    log.Info("Start Sliding Finish");
    if (eventing.sliderManagerFinish) eventing.sliderManagerFinish->ActivateSlidingParticleFX(true);
    StartSlide();
  }
  if (eventing.endSliding) {
    log.Info("EndSliding");
    if (SliderManager* slider = eventing.sliderManager.get()) {
      slider->ActivateSlidingParticleFX(false);
      slider->isSliding = false;
    }
    EndSlide();
  }
  if (eventing.endSlidingFinish) {
    log.Info("EndSlidingFinish");
    if (SliderManagerFinish* slider = eventing.sliderManagerFinish.get()) {
      slider->ActivateSlidingParticleFX(false);
      slider->isSliding = false;
    }
    EndSlide();
  }
  if (eventing.endStage) {
    if (level) {
      Show(level->gameCam, false);
      Show(level->gameCam2X, true);
    }
    if (player) player->gameWillEnd = true;
    if (level) {
      StopFollowing(level->followCamObject);
      StopFollowing(level->followTextObject);
    }
    if (player && player->dollarCountText) player->dollarCountText->text.clear();
    LogLevelResourceNumber();
    manager.StageEndNewAfterTime();
  }
  if (eventing.slowMotionEffect > 0.0f) {
    if (manager._makeNoise) {
      manager._makeNoise->PlaySFX(11);
      manager._makeNoise->PlaySFX(65);
    }
    if (manager._camSlowMotionDelay)
      manager._camSlowMotionDelay->SlowMotionEffect(eventing.slowMotionEffect);
  }
  if (eventing.thereInNoiseFalse) manager._thereIsNoise = false;
  if (eventing.endSlowMotionEffect && manager._camSlowMotionDelay)
    manager._camSlowMotionDelay->EndMotionEffect();
  if (ShakeCamera* shake = GetComponent<ShakeCamera>()) shake->ShakeCamMyValue();
  if (Vibrate* vibrate = GetComponent<Vibrate>()) vibrate->VibrateMyHapticType();
  if (PlaySound* sound = GetComponent<PlaySound>()) sound->PlayMySound();
  if (CutSceneScript* cutScene = GetComponent<CutSceneScript>()) cutScene->CutSceneProc();
}

}  // namespace zarq
