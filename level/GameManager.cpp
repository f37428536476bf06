// GameManager: its registration, the level start and the per-frame count. The other
// concerns have files of their own: GameManagerStages, GameManagerLevelEnd,
// GameManagerCurrencies, GameManagerEffects, GameManagerViews, GameManagerAmbience and
// GameManagerRounds.
#include "level/GameManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "audio/GiveMeTheMusic.h"
#include "audio/MakeNoiseZarq.h"
#include "audio/PlaySound.h"
#include "audio/PlayerVoice.h"
#include "audio/SlideNoise.h"
#include "audio/Vibrate.h"
#include "audio/VibrationController.h"
#include "camera/CameraFOVLerp.h"
#include "camera/CameraFollow.h"
#include "camera/CameraSmoothFollowZarq.h"
#include "effects/CamSlowMotionDelay.h"
#include "effects/ShakeCamera.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Resources.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/render/Light.h"
#include "level/CutSceneScript.h"
#include "level/EventingScript.h"
#include "level/LevelManagerSimple.h"
#include "level/LineWorker.h"
#include "level/StageSetupSimple.h"
#include "level/Tags.h"
#include "level/TimeLineEvents.h"
#include "level/X1X2GameController.h"
#include "minigames/FridgeScript.h"
#include "minigames/L1Controller.h"
#include "minigames/L2Controller.h"
#include "minigames/L3Controller.h"
#include "minigames/WomanBigController.h"
#include "player/Collector.h"
#include "player/ZarqPlayerController.h"
#include "shell/Black.h"
#include "shell/QualityManager.h"
#include "shell/ZarqPrefab.h"
#include "ui/DamageIndicator.h"
#include "ui/UIManager.h"
#include "zombies/StaticZombieSetup.h"
#include "zombies/ZombieController.h"

namespace zarq {

void GameManager::Describe(TypeBuilder<GameManager>& type) {
  // The strings are the names under which fields and operations are registered, separate from the
  // C++ names. Keep a string when renaming its member, or whatever refers to the old name loses
  // it. Registered fields can arrive with values from data, which is why the start-up code clears
  // several of them before filling them.
  type.Field("_zarqPrefab", &GameManager::_zarqPrefab)
      .Field("_levelManager", &GameManager::_levelManager)
      .Field("_gameUIManager", &GameManager::_gameUIManager)
      .Field("_zarqPlayerController", &GameManager::_zarqPlayerController)
      .Field("test", &GameManager::test)
      .Field("levelFinished", &GameManager::levelFinished)
      .Field("_playerInput", &GameManager::_playerInput)
      .Field("_inputDeactivated", &GameManager::_inputDeactivated)
      .Field("sun", &GameManager::sun)
      .Field("floors", &GameManager::floors)
      .Field("now", &GameManager::now)
      .Field("_gameSection", &GameManager::_gameSection)
      .Field("_taptapCount", &GameManager::_taptapCount)
      .Field("_taptapCountFinish", &GameManager::_taptapCountFinish)
      .Field("_thereIsNoise", &GameManager::_thereIsNoise)
      .Field("_targetKilledCoinCount", &GameManager::_targetKilledCoinCount)
      .Field("_collectedCoinCount", &GameManager::_collectedCoinCount)
      .Field("_collectedGemCount", &GameManager::_collectedGemCount)
      .Field("_collectedKeyCount", &GameManager::_collectedKeyCount)
      .Field("_levelCompletedCoinCount", &GameManager::_levelCompletedCoinCount)
      .Field("_levelCompletedGemCount", &GameManager::_levelCompletedGemCount)
      .Field("_levelFailedCoinCount", &GameManager::_levelFailedCoinCount)
      .Field("_levelFailedGemCount", &GameManager::_levelFailedGemCount)
      .Field("_videoBonusCoinCount", &GameManager::_videoBonusCoinCount)
      .Field("_videoBonusGemCount", &GameManager::_videoBonusGemCount)
      .Field("_totalCoinCount", &GameManager::_totalCoinCount)
      .Field("_totalGemCount", &GameManager::_totalGemCount)
      .Field("_totalKeyCount", &GameManager::_totalKeyCount)
      .Field("_levelCompletedKeyCount", &GameManager::_levelCompletedKeyCount)
      .Field("_levelFailedKeyCount", &GameManager::_levelFailedKeyCount)
      .Field("_videoBonusKeyCount", &GameManager::_videoBonusKeyCount)
      .Field("_offerType", &GameManager::_offerType)
      .Field("_X1X2Value", &GameManager::_X1X2Value)
      .Field("musicStart", &GameManager::musicStart)
      .Field("stormStarted", &GameManager::stormStarted)
      .Field("rain", &GameManager::rain)
      .Field("_collectGoldFX", &GameManager::_collectGoldFX)
      .Field("_collectGoldFXIndex", &GameManager::_collectGoldFXIndex)
      .Field("_moneyParFX", &GameManager::_moneyParFX)
      .Field("_moneyParFXIndex", &GameManager::_moneyParFXIndex)
      .Field("_buyFX", &GameManager::_buyFX)
      .Field("_buyFXIndex", &GameManager::_buyFXIndex)
      .Field("_goldCollectedFX", &GameManager::_goldCollectedFX)
      .Field("_goldCollectedFXIndex", &GameManager::_goldCollectedFXIndex)
      .Field("_jewelCollectedFX_Red", &GameManager::_jewelCollectedFX_Red)
      .Field("_jewelCollectedFX_RedIndex", &GameManager::_jewelCollectedFX_RedIndex)
      .Field("_jewelCollectedFX_Blue", &GameManager::_jewelCollectedFX_Blue)
      .Field("_jewelCollectedFX_BlueIndex", &GameManager::_jewelCollectedFX_BlueIndex)
      .Field("_jewelCollectedFX_Green", &GameManager::_jewelCollectedFX_Green)
      .Field("_jewelCollectedFX_GreenIndex", &GameManager::_jewelCollectedFX_GreenIndex)
      .Field("_jewelFinishFX", &GameManager::_jewelFinishFX)
      .Field("_jewelFinishFXIndex", &GameManager::_jewelFinishFXIndex)
      .Field("_jewelDropFX", &GameManager::_jewelDropFX)
      .Field("_jewelDropFXIndex", &GameManager::_jewelDropFXIndex)
      .Field("_finishConfettiFX", &GameManager::_finishConfettiFX)
      .Field("_finishConfettiFXIndex", &GameManager::_finishConfettiFXIndex)
      .Field("_waterSplashFX", &GameManager::_waterSplashFX)
      .Field("_waterSplashFXIndex", &GameManager::_waterSplashFXIndex)
      .Field("_clubGateHitFX", &GameManager::_clubGateHitFX)
      .Field("_clubGateHitFXIndex", &GameManager::_clubGateHitFXIndex)
      .Field("jewelColorId", &GameManager::jewelColorId)
      .Field("_cameraFollow", &GameManager::_cameraFollow)
      .Field("cameraSmoothFollowZarq", &GameManager::cameraSmoothFollowZarq)
      .Field("cameraFovLerp", &GameManager::cameraFovLerp)
      .Field("_cameraShaker", &GameManager::_cameraShaker)
      .Field("_camSlowMotionDelay", &GameManager::_camSlowMotionDelay)
      .Field("_makeNoise", &GameManager::_makeNoise)
      .Field("_slideNoise", &GameManager::_slideNoise)
      .Field("_giveMeTheMusic", &GameManager::_giveMeTheMusic)
      .Field("_PlayerVoice", &GameManager::_PlayerVoice)
      .Field("questionIndex", &GameManager::questionIndex)
      .Field("handId", &GameManager::handId)
      .Field("fingerId", &GameManager::fingerId)
      .Field("optionSelected", &GameManager::optionSelected)
      .Field("damageIndicator", &GameManager::damageIndicator)
      .Field("damageBarHitSpeed", &GameManager::damageBarHitSpeed)
      .Field("zarqPlayerCanHit", &GameManager::zarqPlayerCanHit)
      .Field("opponetCanHit", &GameManager::opponetCanHit)
      .Field("winSide", &GameManager::winSide)
      .Field("randomOpponentSelection", &GameManager::randomOpponentSelection)
      .Field("ourSelection", &GameManager::ourSelection)
      .Field("_allZombies", &GameManager::_allZombies)
      .Field("activeZombies", &GameManager::activeZombies)
      .Field("_zombieBloodFX", &GameManager::_zombieBloodFX)
      .Field("_zombieBlowFXs", &GameManager::_zombieBlowFXs)
      .Field("_zombieBlowFxIndex", &GameManager::_zombieBlowFxIndex)
      .Field("womanBig", &GameManager::womanBig)
      .Field("_fridgeScript", &GameManager::_fridgeScript)
      .Field("_l1Controller", &GameManager::_l1Controller)
      .Field("_l2Controller", &GameManager::_l2Controller)
      .Field("_l3Controller", &GameManager::_l3Controller)
      .Field("_stageTargets", &GameManager::_stageTargets)
      .Field("upFloorInitialCount", &GameManager::upFloorInitialCount)
      .Field("_lastHexPosition", &GameManager::_lastHexPosition)
      .Operation("StageSetup", &GameManager::StageSetup)
      .Operation("NextStage", &GameManager::NextStage)
      .Operation("AdvanceLevelOnCompletion", &GameManager::AdvanceLevelOnCompletion)
      .Operation("StartLevel", &GameManager::StartLevel)
      .Operation("UpdateLevelCompletedCoinCount", &GameManager::UpdateLevelCompletedCoinCount)
      .Operation("ActivateKey", &GameManager::ActivateKey)
      .Operation("StageEndNew", &GameManager::StageEndNew)
      .Operation("StageEndNewAfterTime", &GameManager::StageEndNewAfterTime)
      .Operation("UpdateCoinCount", &GameManager::UpdateCoinCount)
      .Operation("UpdateGemCount", &GameManager::UpdateGemCount)
      .Operation("UpdatePlayerStats", &GameManager::UpdatePlayerStats)
      .Operation("StartMusic", &GameManager::StartMusic)
      .Operation("StartStorm", &GameManager::StartStorm)
      .Operation("OpenSuccessCam", &GameManager::OpenSuccessCam)
      .Operation("OpenFailCam", &GameManager::OpenFailCam)
      .Operation("Open2XCam", &GameManager::Open2XCam)
      .Operation("OpenGameCam", &GameManager::OpenGameCam)
      .Operation("OpenHorizontalCam", &GameManager::OpenHorizontalCam)
      .Operation("OpenHorizontalHalfCam", &GameManager::OpenHorizontalHalfCam)
      .Operation("OpenJeanCam", &GameManager::OpenJeanCam)
      .Operation("OpenShelfsGroundCam", &GameManager::OpenShelfsGroundCam)
      .Operation("OpenVerticaltalCam", &GameManager::OpenVerticaltalCam)
      .Operation("OpenShelfsGroundRightCam", &GameManager::OpenShelfsGroundRightCam)
      .Operation("OpenShelfCam", &GameManager::OpenShelfCam)
      .Operation("OpenShelf2Cam", &GameManager::OpenShelf2Cam)
      .Operation("OpenShelf3Cam", &GameManager::OpenShelf3Cam)
      .Operation("OpenShelf4Cam", &GameManager::OpenShelf4Cam)
      .Operation("ReturnGameCam", &GameManager::ReturnGameCam)
      .Operation("OpenFinalCamera", &GameManager::OpenFinalCamera)
      .Operation("OpenFinalCameraOpponentWin", &GameManager::OpenFinalCameraOpponentWin)
      .Operation("OpenHairCutCameraOpponentWin", &GameManager::OpenHairCutCameraOpponentWin)
      .Operation("StageEndZoomCameraOut", &GameManager::StageEndZoomCameraOut)
      .Operation("GotoStartCamera", &GameManager::GotoStartCamera)
      .Operation("TurnToNormalCamera", &GameManager::TurnToNormalCamera)
      .Operation("OpenHairCutCameraZarqPlayerWin", &GameManager::OpenHairCutCameraZarqPlayerWin)
      .Operation("WinLoseAnimationFinishedEvent", &GameManager::WinLoseAnimationFinishedEvent)
      .Operation("OpenDamageIndicator", &GameManager::OpenDamageIndicator)
      .Operation("HideDamageIndicator", &GameManager::HideDamageIndicator)
      .Operation("TryChoosingAgain", &GameManager::TryChoosingAgain)
      .Operation("ActivateGettingHit", &GameManager::ActivateGettingHit)
      .Operation("SetDamageBarHitSpeed", &GameManager::SetDamageBarHitSpeed)
      .Operation("NextFinger", &GameManager::NextFinger);
}
ZARQ_REGISTER(GameManager);

// Null when there is no root or the root has no record. Callers test the result each time, so a
// level can run without saved data.
GameDatas* GameManager::savedRecord() const {
  return _zarqPrefab && _zarqPrefab->gameData ? _zarqPrefab->gameData.get() : nullptr;
}
// Follows the same rule as savedRecord: null without a root or without a configuration, and
// callers must check.
const GameConfig* GameManager::config() const {
  return _zarqPrefab && _zarqPrefab->gameConfig ? _zarqPrefab->gameConfig.get() : nullptr;
}

// The order of the steps matters. The root comes first because the saved record and the
// configuration are read through it; the level is chosen before it is spawned, and spawned before
// its stages are wired. The player needs the level manager, and the follow camera needs the
// player. Counters are reset before the interface is filled from them, and StageSetup runs once
// these pieces are in place. Missing pieces leave null references, which the later steps test for.
void GameManager::OnStart() {
  // The baseline for the elapsed time in each Checkpoint, so it must be set before the first one.
  now = static_cast<float>(world().time().realTimeSinceStartup());
  // Done before this level's own resources are spawned, while what the previous scene left behind
  // is no longer in use.
  world().service<Resources>().ReleaseUnused();
  FindRoot();
  Checkpoint(1);
  GameDatas* data = savedRecord();
  const GameConfig* gameConfig = config();
  // While the saved level number is below the length of the order, the level is played in
  // sequence. From there on the flag keeps its stored value, which SpawnLevel sets to true
  // whenever it spawns a level. With ten entries, number 9 clears the flag and number 10 leaves it
  // as it was.
  if (data && gameConfig && data->levelInd < static_cast<int>(gameConfig->levelOrder.size()))
    data->randomizeLevel = false;
  if (_zarqPrefab) {
    if (_zarqPrefab->gameUI) _zarqPrefab->gameUI->SetShown(true);
    if (_zarqPrefab->black) _zarqPrefab->black->BlackOut();
    if (_zarqPrefab->qualityManager) _zarqPrefab->qualityManager->SetQuality(SceneNames::Level);
  }
  _makeNoise = Ref<MakeNoiseZarq>(world().FindFirst<MakeNoiseZarq>());
  _slideNoise = Ref<SlideNoise>(world().FindFirst<SlideNoise>());
  _giveMeTheMusic = Ref<GiveMeTheMusic>(world().FindFirst<GiveMeTheMusic>());
  if (_giveMeTheMusic) _giveMeTheMusic->musicEnd = true;
  _PlayerVoice = Ref<PlayerVoice>(world().FindFirst<PlayerVoice>());
  // Has to follow the four searches above, since it fills in the players they found.
  HandRootToSoundPlayers();
  _gameUIManager = Ref<UIManager>(world().FindFirst<UIManager>());
  // The link back lets the interface reach this director; it is set before FillUI is called
  // further down.
  if (_gameUIManager) _gameUIManager->_gameManager = Ref<GameManager>(this);
  Checkpoint(2);
  ChooseLevel();
  // In test mode the level is expected to be in the scene already, so nothing is spawned and
  // BuildStages picks up the manager it finds there.
  if (!test) SpawnLevel();
  Checkpoint(3);
  ResetLevelState();
  BuildConfettiPool();
  ReadAheadStageEffects();
  BuildStages();
  Checkpoint(4);
  SetUpPlayer();
  // Comes after the level and the player are spawned, so that their animators are counted too.
  ReserveAnimationRoom();
  SetUpFollowCamera();
  _cameraShaker = Ref<CameraShake>(world().FindFirst<CameraShake>());
  _camSlowMotionDelay = Ref<CamSlowMotionDelay>(world().FindFirst<CamSlowMotionDelay>());
  // BuildStages has copied the stageObjects links by now. Each stage's objects are hidden here,
  // before StageSetup is called, so no stage starts out visible by accident of how the level was
  // saved.
  if (_levelManager)
    for (const StageZarq& stage : _levelManager->stages)
      if (stage.stageObjects) stage.stageObjects->SetShown(false);
  _fridgeScript = Ref<FridgeScript>(world().FindFirst<FridgeScript>());
  if (_fridgeScript) _fridgeScript->Setup(this);
  // Emptied first, so the list holds just the floors tagged in this world and no stale or repeated
  // entries.
  floors.clear();
  for (SceneObject* floor : world().FindAllWithTag(tags::Floor)) floors.emplace_back(floor);
  cameraFovLerp = Ref<CameraFOVLerp>(world().FindFirst<CameraFOVLerp>());
  cameraSmoothFollowZarq = Ref<CameraSmoothFollowZarq>(world().FindFirst<CameraSmoothFollowZarq>());
  Checkpoint(5);
  // Must precede ActivateKey and FillUI, which would otherwise work from the counts of an earlier
  // state.
  ResetCounters();
  ActivateKey();
  if (_gameUIManager) {
    _gameUIManager->FillUI();
    _gameUIManager->BlackAnim("OUT");
  }
  StageSetup(false);
  // Each of these stays null in a level that does not contain that controller.
  _l1Controller = Ref<L1Controller>(world().FindFirst<L1Controller>());
  _l2Controller = Ref<L2Controller>(world().FindFirst<L2Controller>());
  _l3Controller = Ref<L3Controller>(world().FindFirst<L3Controller>());
  StartRoutine(OpenLevelAim());
  Checkpoint(6);
}

void GameManager::FindRoot() {
  // A root that already exists is kept, because it carries state from one level to the next, such
  // as currentStage and the restart count. One is spawned only when none is found. If that fails
  // too, _zarqPrefab is null and the start goes on without saved data.
  ZarqPrefab* root = world().FindFirst<ZarqPrefab>();
  if (!root) {
    if (SceneObject* spawned = world().service<Resources>().Spawn("ZarqPrefab"))
      root = spawned->GetComponent<ZarqPrefab>();
  }
  _zarqPrefab = Ref<ZarqPrefab>(root);
}

// A level scene started on its own made its sound players before the root existed; they
// would stay silent without the root's saved settings.
void GameManager::HandRootToSoundPlayers() {
  if (!_zarqPrefab) return;
  // Only empty links are filled; a player that already has its root keeps it.
  if (_makeNoise && !_makeNoise->_zarqPrefab) _makeNoise->_zarqPrefab = _zarqPrefab;
  if (_slideNoise && !_slideNoise->_zarqPrefab) _slideNoise->_zarqPrefab = _zarqPrefab;
  if (_giveMeTheMusic && !_giveMeTheMusic->_zarqPrefab) _giveMeTheMusic->_zarqPrefab = _zarqPrefab;
  if (_PlayerVoice && !_PlayerVoice->_zarqPrefab) _PlayerVoice->_zarqPrefab = _zarqPrefab;
}

void GameManager::ChooseLevel() {
  GameDatas* data = savedRecord();
  const GameConfig* gameConfig = config();
  if (!data || !gameConfig) return;
  // Level numbers count from 1. In random mode ten levels give an upper argument of 11, and
  // SpawnLevel afterwards brings any result outside 1 to 10 back into range.
  int level = data->levelInd;
  if (data->randomizeLevel)
    level = world().random().Range(gameConfig->minRandomLevelStart,
                                   static_cast<int>(gameConfig->levelOrder.size()) + 1);
  // Kept on the root rather than here, where SpawnLevel and the event script's level log read it.
  // In test mode it is set as well, although no level is spawned.
  _zarqPrefab->currentLevelInd = level;
}

void GameManager::SpawnLevel() {
  GameDatas* data = savedRecord();
  const GameConfig* gameConfig = config();
  // The empty order has to be turned away here: the clamp below would get a lower bound of 1 and
  // an upper bound of 0, which std::clamp does not allow, and there would be no entry to index.
  if (!data || !gameConfig || gameConfig->levelOrder.empty()) return;
  // A reference, so the clamped number is written back to the root and later readers see the level
  // that is really played.
  int& level = _zarqPrefab->currentLevelInd;
  const int count = static_cast<int>(gameConfig->levelOrder.size());
  // A saved level beyond the order (an order shortened by an update, say) would index past
  // its end: play the nearest level that exists instead.
  if (level < 1 || level > count) {
    world().log().Error(
        fmt::format("LEVEL: level number {} is outside the level order (1..{}); playing {}", level,
                    count, std::clamp(level, 1, count)));
    level = std::clamp(level, 1, count);
  }
  // Recorded after the clamp. With ten levels a saved 14 is played, and stored here, as 10.
  data->lastPlayedLevelInd = level;
  data->randomizeLevel = true;
  // Turns the 1-based number into an index and then into a resource number: if level 3 finds 7 in
  // entry 2, "Levels/Lv7" is spawned. Analytics gets the 3, the place in the order, not the 7.
  world().service<Resources>().Spawn("Levels/Lv" +
                                     std::to_string(gameConfig->levelOrder[level - 1]));
  world().service<Analytics>().GameStarted(std::to_string(level));
}

void GameManager::ResetLevelState() {
  // OnFrame returns at once while this is true, so no level time would be counted if it stayed
  // set.
  levelFinished = false;
  // Only this clock starts again with each level start. levelCompletedSeconds, which OnFrame
  // advances alongside it, is left alone here and so carries on over a retry.
  if (GameDatas* data = savedRecord()) data->levelGameOverSeconds = 0.0f;
  questionIndex = handId = fingerId = _taptapCount = 0;
  _gameSection = GameSection::Running;
  // The count survives only when the root says this start is a restart; a fresh start begins again
  // at 0.
  if (_zarqPrefab && !_zarqPrefab->restartLevel) _zarqPrefab->levelRestartCount = 0;
}

void GameManager::BuildConfettiPool() {
  _finishConfettiFX.clear();
  Resources& resources = world().service<Resources>();
  // Five sets are made in advance and hidden, so none has to be spawned when the finish is
  // reached. If a spawn fails the loop stops and the pool is shorter, possibly empty, so users
  // must go by its size and not by five.
  for (int i = 0; i < 5; ++i) {
    SceneObject* confetti = resources.Spawn("FinishConfettiSet");
    if (!confetti) break;
    confetti->SetShown(false);
    _finishConfettiFX.emplace_back(confetti);
  }
  _finishConfettiFXIndex = 0;
}

// The blood that a stage's saucers and line workers spawn as the stage starts is read with the
// level rather than from disk in the middle of the run. A fault in it is reported where it is
// spawned, as it would be without this.
void GameManager::ReadAheadStageEffects() {
  std::vector<ContentError> reportedWhenSpawned;
  world().service<Resources>().LoadTemplate("BloodParticle", &reportedWhenSpawned);
}

void GameManager::BuildStages() {
  _levelManager = Ref<LevelManagerSimple>(world().FindFirst<LevelManagerSimple>());
  if (!_levelManager) return;
  // One slot for each entry of levelStages, at the same index. Assigning fresh values drops what
  // an earlier setup left, since WireStage appends to the zombie lists. An empty entry keeps its
  // default slot, so the later indexes still match.
  _levelManager->stages.assign(_levelManager->levelStages.size(), StageZarq{});
  if (!test && _zarqPrefab) {
    // The stage to resume at is taken from the root once and then cleared, so the next start
    // begins at stage 0 unless currentStage is set again. Test mode keeps the stageIndex the level
    // came with.
    _levelManager->stageIndex = _zarqPrefab->currentStage;
    _zarqPrefab->currentStage = 0;
  }
  // A level cannot point at the scene's brain, which is not part of it.
  if (!_levelManager->myBrain)
    _levelManager->myBrain = Ref<CameraBrain>(world().FindFirst<CameraBrain>());
  // Found by name, so renaming the object in a scene leaves the light reference null.
  SceneObject* sunObject = world().FindByName("Sun");
  sun = Ref<Light>(sunObject ? sunObject->GetComponent<Light>() : nullptr);
  for (std::size_t i = 0; i < _levelManager->levelStages.size(); ++i)
    if (SceneObject* stageObject = _levelManager->levelStages[i].get())
      WireStage(*stageObject, static_cast<int>(i));
}

// Hands the components under one stage object the links they need and fills the stage's slot. The
// index must be valid for the stages list, which BuildStages sizes beforehand. The sound and
// vibration steps are skipped when their player or controller was not found.
void GameManager::WireStage(SceneObject& stageObject, int index) {
  StageZarq& stage = _levelManager->stages[static_cast<std::size_t>(index)];
  for (StaticZombieSetup* setup : stageObject.GetComponentsInChildren<StaticZombieSetup>())
    stage.staticZombies.push_back(setup->staticZombie);
  if (_makeNoise)
    for (PlaySound* sound : stageObject.GetComponentsInChildren<PlaySound>())
      sound->SetupP(*_makeNoise);
  if (VibrationController* vibration =
          _zarqPrefab ? _zarqPrefab->vibrationController.get() : nullptr)
    for (Vibrate* vibrate : stageObject.GetComponentsInChildren<Vibrate>())
      vibrate->SetupV(*vibration);
  for (ShakeCamera* shake : stageObject.GetComponentsInChildren<ShakeCamera>()) shake->SetupSC();
  for (CutSceneScript* cutScene : stageObject.GetComponentsInChildren<CutSceneScript>())
    cutScene->_gameManager = Ref<GameManager>(this);
  // Besides passing on the director, this hides what each event is to show later, so it must
  // happen before play begins.
  for (EventingScript* eventing : stageObject.GetComponentsInChildren<EventingScript>())
    eventing->SetupE(this);
  for (X1X2GameController* run : stageObject.GetComponentsInChildren<X1X2GameController>(true))
    run->PrepareForStage();
  for (LineWorker* worker : stageObject.GetComponentsInChildren<LineWorker>(true))
    worker->PrepareForStage();
  for (TimeLineEvents* timeline : stageObject.GetComponentsInChildren<TimeLineEvents>(true))
    timeline->PrepareForStage();
  // Optional: without this component the slot keeps its default music type and has no objects or
  // end event.
  if (const StageSetupSimple* setup = stageObject.GetComponent<StageSetupSimple>()) {
    stage.musicType = setup->musicType;
    stage.stageObjects = setup->stageObjects;
    stage.eventing = setup->eventing;
    // The linked event may sit outside this stage object, where the search above does not reach.
    // If it was found there too, the second call only repeats the same assignments and hiding.
    if (stage.eventing) stage.eventing->SetupE(this);
  }
}

void GameManager::SetUpPlayer() {
  // A level marked as having no player leaves _zarqPlayerController null; code that uses the
  // runner has to allow for that.
  if (!_levelManager || !_levelManager->hasPlayer) return;
  ZarqPlayerController* player = world().FindFirst<ZarqPlayerController>();
  if (!player) {
    world().log().Info("Yok");
    // A runner already in the world is preferred. After a spawn the controller is searched for
    // among the children as well, since it need not sit on the top object.
    if (SceneObject* spawned = world().service<Resources>().Spawn("ZarqPlayer"))
      player = spawned->GetComponentInChildren<ZarqPlayerController>();
  }
  _zarqPlayerController = Ref<ZarqPlayerController>(player);
  if (!player) return;
  // Linked before Setup runs, so the voice already knows its runner if Setup makes it speak.
  if (_PlayerVoice) _PlayerVoice->_player = Ref<ZarqPlayerController>(player);
  player->Setup();
  ReserveKeeperRoom();
}

// Every gem and key of the level may end up under its keeper, mid-run: room for them all now.
// Animators of stages shown mid-run: room for their parameters and in the animation's list.
void GameManager::ReserveAnimationRoom() {
  // The list is taken once and used twice: each animator reserves room for its own parameters, and
  // its length sets how much room the animation service reserves.
  const std::vector<Animator*> animators = world().FindAll<Animator>(true);
  for (Animator* animator : animators) animator->ReserveParameterRoom();
  if (Animation* animation = world().FindService<Animation>())
    animation->ReserveRoom(animators.size());
}

void GameManager::ReserveKeeperRoom() {
  std::size_t gems = 0, keys = 0;
  for (Collector* collector : world().FindAll<Collector>(true)) {
    // The mark keeps a collector from being counted twice if this runs again. It is set on
    // collectors of other types as well, which add to neither count.
    if (collector->keeperRoomTaken) continue;
    if (collector->_collectibleType == CollectibleType::Gem) ++gems;
    if (collector->_collectibleType == CollectibleType::Key) ++keys;
    collector->keeperRoomTaken = true;
  }
  // The reservation adds to the children already there: a keeper with 3 children in a level with
  // 12 uncounted gems reserves room for 15. A keeper that is not found by name is skipped.
  for (const auto& [name, count] : {std::pair{"GemKeeper", gems}, std::pair{"KeyKeeper", keys}})
    if (SceneObject* keeper = world().FindByName(name))
      keeper->ReserveChildren(keeper->children().size() + count);
}

// The rig follows the runner from the first frame, with the level's default view until the
// runner enters its first camera zone. Nothing else in the level sets it up.
void GameManager::SetUpFollowCamera() {
  // A rig linked through the data wins over a search. Without a rig or a runner nothing is set up.
  if (!_cameraFollow) _cameraFollow = Ref<CameraFollow>(world().FindFirst<CameraFollow>());
  if (!_cameraFollow || !_zarqPlayerController) return;
  _cameraFollow->Setup(_zarqPlayerController.get());
  // Applied after Setup, so the default view goes to a rig that already has its target.
  _cameraFollow->SetCamControlValues(_cameraFollow->_defaultCamSetup);
}

void GameManager::ResetCounters() {
  _totalKeyCount = _videoBonusCoinCount = _videoBonusGemCount = _videoBonusKeyCount = 0;
  _levelCompletedKeyCount = _levelFailedKeyCount = _levelCompletedGemCount = 0;
  _levelFailedGemCount = _collectedKeyCount = _levelCompletedCoinCount = _levelFailedCoinCount = 0;
  // The collected coins and gems and the coins from killed targets are not cleared above; they
  // feed the totals. With 40 collected and 10 from targets the total starts at 50. Collected keys,
  // by contrast, go back to 0 with the key totals.
  _totalCoinCount = _collectedCoinCount + _targetKilledCoinCount;
  _totalGemCount = _collectedGemCount;
}

void GameManager::OnFrame() {
  // Both level clocks and the countdown stand still once the level is finished.
  if (levelFinished) return;
  const float delta = world().time().deltaTime();
  // The clocks advance before the level manager is checked, so time is counted even in a scene
  // without one.
  if (GameDatas* data = savedRecord()) {
    data->levelGameOverSeconds += delta;
    data->levelCompletedSeconds += delta;
  }
  if (!_levelManager) return;
  // Past the last stage, or once an option has been selected, the countdown freezes and its
  // display is left as it is. This also protects against using a stageIndex equal to the number of
  // stages.
  if (_levelManager->stageIndex >= static_cast<int>(_levelManager->stages.size()) || optionSelected)
    return;
  // Counts down only while more than 1 remains, then hides the display. From 1.2 a frame of 0.5
  // leaves 0.7 and updates the display once more; the next frame hides it, and each later frame
  // repeats the hiding.
  if (_levelManager->countDownTimerDecrease > 1.0f) {
    _levelManager->countDownTimerDecrease -= delta;
    if (_gameUIManager) _gameUIManager->UpdateCountDownTimer();
  } else if (_gameUIManager) {
    _gameUIManager->HideCountDownTimer();
  }
}

void GameManager::Checkpoint(int number) {
  // Seconds since OnStart stored its baseline, written out below as whole milliseconds.
  const double elapsed = world().time().realTimeSinceStartup() - now;
  const double seconds = world().time().realTimeSinceStartup();
  // Takes the fraction of the running time and cuts it to whole milliseconds: 12.25 seconds gives
  // 250. The format pads it to three digits, so 7 becomes 007 and the stamps keep one width.
  const int milliseconds = static_cast<int>((seconds - static_cast<long>(seconds)) * 1000.0);
  const LocalDateTime time = world().service<Clock>().Now();
  WritePerformanceLog(fmt::format("{:02}-{}{:03} diff: {}", number, time.Format("yyyyMMddHHmmss"),
                                  milliseconds, static_cast<long>(elapsed * 1000.0)));
}

// The start's timing lines have no reader; they are made and dropped.
void GameManager::WritePerformanceLog(const std::string&) {}

}  // namespace zarq
