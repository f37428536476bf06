#pragma once
// The director of one level: each load of the level scene makes a fresh one, whose start
// chooses and spawns the level, builds its stages, wires the level to the shared services,
// sets up the player and the first stage; every frame it counts level time and runs the
// countdown. Its fields are the level's shared state, read and written by many components.
// Its members are defined in one source per concern: GameManager.cpp (registration, start,
// frame), GameManagerStages, GameManagerLevelEnd, GameManagerCurrencies, GameManagerEffects,
// GameManagerViews, GameManagerAmbience, GameManagerRounds.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "level/GameSection.h"
#include "level/LevelEndOfferType.h"

namespace zarq {

class ZarqPrefab;
class LevelManagerSimple;
class UIManager;
class ZarqPlayerController;
class Light;
class CameraFollow;
class CameraSmoothFollowZarq;
class CameraFOVLerp;
class CameraShake;
class VirtualCamera;
class CamSlowMotionDelay;
class MakeNoiseZarq;
class SlideNoise;
class GiveMeTheMusic;
class PlayerVoice;
class DamageIndicator;
class ZombieController;
class WomanBigController;
class FridgeScript;
class L1Controller;
class L2Controller;
class L3Controller;
class GameConfig;
class GameDatas;

// How a view switch blends: the level's own blend is loaded into the brain first, or the
// brain keeps the blend it holds.
enum class ViewBlend { Level, KeepBrain };

class GameManager : public Component {
 public:
  // Level flow.
  Ref<ZarqPrefab> _zarqPrefab;
  Ref<LevelManagerSimple> _levelManager;
  Ref<UIManager> _gameUIManager;
  Ref<ZarqPlayerController> _zarqPlayerController;
  bool test = false;
  bool levelFinished = false;
  bool _playerInput = false;
  bool _inputDeactivated = false;
  Ref<Light> sun;
  std::vector<Ref<SceneObject>> floors;
  float now = 0.0f;  // real seconds since start-up when the start began

  // Stage eventing.
  GameSection _gameSection = GameSection::Running;
  int _taptapCount = 0;
  int _taptapCountFinish = 0;
  bool _thereIsNoise = false;

  // Currencies and effect pools.
  int _targetKilledCoinCount = 0;
  int _collectedCoinCount = 0;
  int _collectedGemCount = 0;
  int _collectedKeyCount = 0;
  int _levelCompletedCoinCount = 0;
  int _levelCompletedGemCount = 0;
  int _levelFailedCoinCount = 0;
  int _levelFailedGemCount = 0;
  int _videoBonusCoinCount = 0;
  int _videoBonusGemCount = 0;
  int _totalCoinCount = 0;
  int _totalGemCount = 0;
  int _totalKeyCount = 0;
  int _levelCompletedKeyCount = 0;
  int _levelFailedKeyCount = 0;
  int _videoBonusKeyCount = 0;
  LevelEndOfferType _offerType = LevelEndOfferType::Coin;
  int _X1X2Value = 1;
  bool musicStart = false;
  bool stormStarted = false;
  Ref<SceneObject> rain;
  std::vector<Ref<SceneObject>> _collectGoldFX;
  int _collectGoldFXIndex = 0;
  std::vector<Ref<SceneObject>> _moneyParFX;
  int _moneyParFXIndex = 0;
  std::vector<Ref<SceneObject>> _buyFX;
  int _buyFXIndex = 0;
  std::vector<Ref<SceneObject>> _goldCollectedFX;
  int _goldCollectedFXIndex = 0;
  std::vector<Ref<SceneObject>> _jewelCollectedFX_Red;
  int _jewelCollectedFX_RedIndex = 0;
  std::vector<Ref<SceneObject>> _jewelCollectedFX_Blue;
  int _jewelCollectedFX_BlueIndex = 0;
  std::vector<Ref<SceneObject>> _jewelCollectedFX_Green;
  int _jewelCollectedFX_GreenIndex = 0;
  std::vector<Ref<SceneObject>> _jewelFinishFX;
  int _jewelFinishFXIndex = 0;
  std::vector<Ref<SceneObject>> _jewelDropFX;
  int _jewelDropFXIndex = 0;
  std::vector<Ref<SceneObject>> _finishConfettiFX;
  int _finishConfettiFXIndex = 0;
  std::vector<Ref<SceneObject>> _waterSplashFX;
  int _waterSplashFXIndex = 0;
  std::vector<Ref<SceneObject>> _clubGateHitFX;
  int _clubGateHitFXIndex = 0;
  int jewelColorId = 0;

  // Cameras and effects.
  Ref<CameraFollow> _cameraFollow;
  Ref<CameraSmoothFollowZarq> cameraSmoothFollowZarq;
  Ref<CameraFOVLerp> cameraFovLerp;
  Ref<CameraShake> _cameraShaker;
  Ref<CamSlowMotionDelay> _camSlowMotionDelay;

  // Audio.
  Ref<MakeNoiseZarq> _makeNoise;
  Ref<SlideNoise> _slideNoise;
  Ref<GiveMeTheMusic> _giveMeTheMusic;
  Ref<PlayerVoice> _PlayerVoice;

  // Quiz, nail and duel tasks.
  int questionIndex = 0;
  int handId = 0;
  int fingerId = 0;
  bool optionSelected = false;
  Ref<DamageIndicator> damageIndicator;
  int damageBarHitSpeed = 0;
  bool zarqPlayerCanHit = false;
  bool opponetCanHit = false;
  int winSide = 0;
  int randomOpponentSelection = 0;
  int ourSelection = 0;

  // Zombies.
  std::vector<Ref<ZombieController>> _allZombies;
  int activeZombies = 0;
  Ref<SceneObject> _zombieBloodFX;
  std::vector<Ref<SceneObject>> _zombieBlowFXs;
  int _zombieBlowFxIndex = 0;

  // Mini-games.
  Ref<WomanBigController> womanBig;
  Ref<FridgeScript> _fridgeScript;
  Ref<L1Controller> _l1Controller;
  Ref<L2Controller> _l2Controller;
  Ref<L3Controller> _l3Controller;

  // Kept for the level data; nothing reads them.
  std::vector<Ref<SceneObject>> _stageTargets;
  int upFloorInitialCount = 0;
  Vec3 _lastHexPosition{0.0f};

  void OnStart() override;
  void OnFrame() override;

  // Sets up the stage at the level's stage index, or completes the level past the last one.
  void StageSetup(bool loadStage);
  // A stage trigger starts the next stage.
  void NextStage();
  // On completion: the saved level number advances, or random mode begins after the last.
  void AdvanceLevelOnCompletion();
  void StartLevel() {}

  // Currencies: the totals are sums of the level's counters.
  void UpdateCoinCount();
  void UpdateGemCount();
  void UpdateLevelCompletedCoinCount();
  void ActivateKey();
  void UpdatePlayerStats() {}

  // Effect pools: the next object of a pool is moved to the position and shown; it hides
  // itself when its effect has played.
  void MoneyParPuff(Vec3 position);
  void BuyFX(Vec3 position);
  void GoldCollectedFX(Vec3 position);
  void JewelFinishFX(Vec3 position);
  void JewelDropFX(Vec3 position);
  void JewelCollectedFX(Vec3 position);  // the pool of the colour `jewelColorId`
  void PlayFinishConfettiFX(Vec3 position);

  // Level end. A level ends once, completed or failed; a later request of either kind
  // does nothing.
  void StageEndNew();
  void StageEndNewAfterTime();
  // The level is lost (a smash, a fall, a developer key): the interface's level-failed screen.
  void LevelFailed(int colorInd);
  bool levelEnded() const { return levelEndDone_ || levelFinished; }
  void StartMusic();
  // The thunderstorm: flashes of the sun and thunder, until the level scene goes. A level that
  // wants it starts it, once, from a binding of its own.
  void StartStorm();

  // Every view switch of the level, the player's and the stage events' too: `hide`'s object
  // is hidden and `show`'s shown, blended as `blend` says.
  void SwitchView(const Ref<VirtualCamera>& hide, const Ref<VirtualCamera>& show, ViewBlend blend);
  // The level's views, blended the level's own way.
  void OpenSuccessCam();
  void OpenFailCam();
  void Open2XCam();
  void OpenGameCam();
  void OpenHorizontalCam();
  void OpenHorizontalHalfCam();
  void OpenJeanCam();
  void OpenShelfsGroundCam();
  void OpenVerticaltalCam();
  void OpenShelfsGroundRightCam();
  void OpenShelfCam();
  void OpenShelf2Cam();
  void OpenShelf3Cam();
  void OpenShelf4Cam();
  void ReturnGameCam();
  // The smooth-follow camera's goals.
  void OpenFinalCamera();
  void OpenFinalCameraOpponentWin();
  void OpenHairCutCameraOpponentWin();
  void StageEndZoomCameraOut();

  // The duel and the finger counter (GameManagerRounds.cpp).
  // The hand-sign animation has ended: the throw is resolved. Calls from the opponent's side
  // (1) are ignored, so that one throw resolves once.
  void WinLoseAnimationFinishedEvent(int whoCalled);
  void OpenDamageIndicator();
  void HideDamageIndicator();
  void TryChoosingAgain();
  void ActivateGettingHit();
  void SetDamageBarHitSpeed(int hitSpeed);
  void NextFinger();
  // Asked for by other parts of the game; the views they name need no change.
  void ChangeCameraFOV(int fovValueFrom, int fovValueTo, float transitionTime);
  void GotoStartCamera() {}
  void TurnToNormalCamera() {}
  void OpenHairCutCameraZarqPlayerWin() {}

  Routine StageEndNewAfterTimeIE();
  Routine StageEndZoomCameraOutIE();
  Routine TurnToNormalCameraIE();
  Routine OpenLevelAim();
  Routine ReturnStartPositionIE();
  // The storm: the sun flashes a few times, thunder follows, and it comes back later. A level
  // that wants it starts it; it needs the scene light "Sun".
  Routine Thunder();
  Routine OpenDamageIndicatorIE();
  Routine HideDamageIndicatorIE();

  static void Describe(TypeBuilder<GameManager>& type);

 private:
  void FindRoot();
  void HandRootToSoundPlayers();
  void ChooseLevel();
  void SpawnLevel();
  void ResetLevelState();
  void BuildConfettiPool();
  void ReadAheadStageEffects();
  void BuildStages();
  void WireStage(SceneObject& stageObject, int index);
  void SetUpPlayer();
  void ReserveKeeperRoom();
  void ReserveAnimationRoom();
  void SetUpFollowCamera();
  void ResetCounters();
  void PlaceStaticZombies(int stage);
  void CheckStageEventing();
  // Takes the level's one ending; false when it has already ended.
  bool TakeLevelEnd();
  void CompleteLevel();
  void ShowNextInPool(std::vector<Ref<SceneObject>>& pool, int& index, Vec3 position);
  int CurrentStageMusic() const;
  GameDatas* savedRecord() const;
  const GameConfig* config() const;
  void LoadLevelBlend();
  void SwitchLevelCamera(Ref<VirtualCamera> LevelManagerSimple::*from,
                         Ref<VirtualCamera> LevelManagerSimple::*to);
  void OpenShelfView(Ref<VirtualCamera> LevelManagerSimple::*view);
  void SetSmoothFollowGoal(float movementTime, float rotationSpeed, const Ref<SceneObject>& target);
  void Checkpoint(int number);
  void WritePerformanceLog(const std::string& text);

  // A level ends once: a second request (the multiplier run and a stage event may both ask,
  // a stage trigger past the last stage, a failure after the end) would run the stage's
  // events and credit the level again.
  bool levelEndDone_ = false;
};

}  // namespace zarq
