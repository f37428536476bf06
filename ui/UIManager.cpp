/*
 * Drives the interface around one level: the display during play, the end panels with their
 * offers, the moves to another scene, and the pause menu. Lasting state lives in the root's
 * gameData and in _gameManager. MakeEnableOperations brings panels, bars and hints back to the
 * start of a level, both on enabling and before a next, retry or continue fade. LevelCompleted or
 * GameOver then ends the level once, through EndThisLevel, and opens a panel after a delay;
 * GrantOnce lets one offer of that end pay out. Balance changes made here are followed by
 * SaveRecord.
 */
#include "ui/UIManager.h"

#include "audio/GiveMeTheMusic.h"
#include "audio/MakeNoiseZarq.h"
#include "audio/VibrationController.h"
#include "effects/CamSlowMotionDelay.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Haptics.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "minigames/FridgeScript.h"
#include "shell/Black.h"
#include "shell/StartOperations.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

void UIManager::Describe(TypeBuilder<UIManager>& type) {
  type.Field("_zarqPrefab", &UIManager::_zarqPrefab)
      .Field("_gameManager", &UIManager::_gameManager)
      .Field("levelProgressHolder", &UIManager::levelProgressHolder)
      .Field("levelId", &UIManager::levelId)
      .Field("levelIdTextAnim", &UIManager::levelIdTextAnim)
      .Field("levelIdTextAnimHided", &UIManager::levelIdTextAnimHided)
      .Field("levelProgressItems", &UIManager::levelProgressItems)
      .Field("levelProgressItemColors", &UIManager::levelProgressItemColors)
      .Field("timerValueText", &UIManager::timerValueText)
      .Field("keyIcon1", &UIManager::keyIcon1)
      .Field("keyIcon2", &UIManager::keyIcon2)
      .Field("keyIcon3", &UIManager::keyIcon3)
      .Field("keyIcon1Pasif", &UIManager::keyIcon1Pasif)
      .Field("keyIcon2Pasif", &UIManager::keyIcon2Pasif)
      .Field("keyIcon3Pasif", &UIManager::keyIcon3Pasif)
      .Field("keyIconAnim1", &UIManager::keyIconAnim1)
      .Field("keyIconAnim2", &UIManager::keyIconAnim2)
      .Field("keyIconAnim3", &UIManager::keyIconAnim3)
      .Field("importantMessageInfo", &UIManager::importantMessageInfo)
      .Field("importantMessageInfoText", &UIManager::importantMessageInfoText)
      .Field("weaponPickedMessage", &UIManager::weaponPickedMessage)
      .Field("characterHealthBarImage", &UIManager::characterHealthBarImage)
      .Field("opponentHealthBarImage", &UIManager::opponentHealthBarImage)
      .Field("healthBars", &UIManager::healthBars)
      .Field("handPointerMovementDrag", &UIManager::handPointerMovementDrag)
      .Field("handPointerMovementswipe", &UIManager::handPointerMovementswipe)
      .Field("startGameButton", &UIManager::startGameButton)
      .Field("taptaptap", &UIManager::taptaptap)
      .Field("blackAnimator", &UIManager::blackAnimator)
      .Field("ClickedObject", &UIManager::ClickedObject)
      .Field("SwipeObjct", &UIManager::SwipeObjct)
      .Field("myWardropZoomIn", &UIManager::myWardropZoomIn)
      .Field("fridgeScript", &UIManager::fridgeScript)
      .Field("wardrobeButtons", &UIManager::wardrobeButtons)
      .Field("levelCompletedAnimator", &UIManager::levelCompletedAnimator)
      .Field("gameOverAnimator", &UIManager::gameOverAnimator)
      .Field("titleText", &UIManager::titleText)
      .Field("afterRewardedContinueGO", &UIManager::afterRewardedContinueGO)
      .Field("claimOfferGOGameOver", &UIManager::claimOfferGOGameOver)
      .Field("x2OfferGOGameOver", &UIManager::x2OfferGOGameOver)
      .Field("noThanksGOGameOver", &UIManager::noThanksGOGameOver)
      .Field("afterRewardedContinueGOGameOver", &UIManager::afterRewardedContinueGOGameOver)
      .Field("levelCompletedCoinCountText", &UIManager::levelCompletedCoinCountText)
      .Field("levelCompletedGemCountText", &UIManager::levelCompletedGemCountText)
      .Field("levelCompletedGameOverCoinCountText", &UIManager::levelCompletedGameOverCoinCountText)
      .Field("levelCompletedGameOverGemCountText", &UIManager::levelCompletedGameOverGemCountText)
      .Field("levelFailedGemCount", &UIManager::levelFailedGemCount)
      .Field("levelCompletedStar1", &UIManager::levelCompletedStar1)
      .Field("levelCompletedStar2", &UIManager::levelCompletedStar2)
      .Field("levelCompletedStar3", &UIManager::levelCompletedStar3)
      .Field("doubleCoinMultiplayer", &UIManager::doubleCoinMultiplayer)
      .Field("doubleGemMultiplayer", &UIManager::doubleGemMultiplayer)
      .Field("internetConnectionPopup", &UIManager::internetConnectionPopup)
      .Field("pauseAnimator", &UIManager::pauseAnimator)
      .Field("pauseMusicOn", &UIManager::pauseMusicOn)
      .Field("pauseMusicOff", &UIManager::pauseMusicOff)
      .Field("pauseSoundFXOn", &UIManager::pauseSoundFXOn)
      .Field("pauseSoundFXOff", &UIManager::pauseSoundFXOff)
      .Field("pauseMusicSlider", &UIManager::pauseMusicSlider)
      .Field("pauseSoundFXSlider", &UIManager::pauseSoundFXSlider)
      .Field("questionsPanelHolder", &UIManager::questionsPanelHolder)
      .Field("questionPanelAnimator", &UIManager::questionPanelAnimator)
      .Field("questionText", &UIManager::questionText)
      .Field("leftAnswerButtonText", &UIManager::leftAnswerButtonText)
      .Field("rightAnswerButtonText", &UIManager::rightAnswerButtonText)
      .Field("leftButtonImages", &UIManager::leftButtonImages)
      .Field("rightButtonImages", &UIManager::rightButtonImages)
      .Field("option1Button", &UIManager::option1Button)
      .Field("option2Button", &UIManager::option2Button)
      .Field("option3Button", &UIManager::option3Button)
      .Field("option1ButtonSelected", &UIManager::option1ButtonSelected)
      .Field("option2ButtonSelected", &UIManager::option2ButtonSelected)
      .Field("option3ButtonSelected", &UIManager::option3ButtonSelected)
      .Field("damageIndicatorStopButton", &UIManager::damageIndicatorStopButton)
      .Field("opponentIcon", &UIManager::opponentIcon)
      .Field("opponentImages", &UIManager::opponentImages)
      .Operation("MakeEnableOperations", &UIManager::MakeEnableOperations)
      .Operation("FillUI", &UIManager::FillUI)
      .Operation("UpdateCountDownTimer", &UIManager::UpdateCountDownTimer)
      .Operation("HideCountDownTimer", &UIManager::HideCountDownTimer)
      .Operation("HideLevelId", &UIManager::HideLevelId)
      .Operation("HideLevelIdX", &UIManager::HideLevelIdX)
      .Operation("ActivateKey", &UIManager::ActivateKey)
      .Operation("ShowImportantMessage", &UIManager::ShowImportantMessage)
      .Operation("ChangeCharacterHealthBar", &UIManager::ChangeCharacterHealthBar)
      .Operation("ChangeOpponentHealthBar", &UIManager::ChangeOpponentHealthBar)
      .Operation("BlackAnim", &UIManager::BlackAnim)
      .Operation("StartLevel", &UIManager::StartLevel)
      .Operation("CompletedCamButton", &UIManager::CompletedCamButton)
      .Operation("DestroyClohetsButton", &UIManager::DestroyClohetsButton)
      .Operation("LevelCompleted", &UIManager::LevelCompleted)
      .Operation("GameOver", &UIManager::GameOver)
      .Operation("NextLevelBtn", &UIManager::NextLevelBtn)
      .Operation("NextLevelExecute", &UIManager::NextLevelExecute)
      .Operation("RestartBtn", &UIManager::RestartBtn)
      .Operation("RetryLevelExecute", &UIManager::RetryLevelExecute)
      .Operation("RestartExecute", &UIManager::RestartExecute)
      .Operation("ContinueBtn", &UIManager::ContinueBtn)
      .Operation("ContinueBtnExecute", &UIManager::ContinueBtnExecute)
      .Operation("MenuBtn", &UIManager::MenuBtn)
      .Operation("MenuBtnExecute", &UIManager::MenuBtnExecute)
      .Operation("DoubleOfferBtn", &UIManager::DoubleOfferBtn)
      .Operation("DoubleOfferEarned", &UIManager::DoubleOfferEarned)
      .Operation("GameOverClaim", &UIManager::GameOverClaim)
      .Operation("GameOverClaimX2", &UIManager::GameOverClaimX2)
      .Operation("GameOverClaimEarned", &UIManager::GameOverClaimEarned)
      .Operation("GameOverClaimX2Earned", &UIManager::GameOverClaimX2Earned)
      .Operation("UpdateLevelEndInfoSuccess", &UIManager::UpdateLevelEndInfoSuccess)
      .Operation("UpdateLevelEndGemTextSuccess", &UIManager::UpdateLevelEndGemTextSuccess)
      .Operation("UpdateLevelEndGemTextFailed", &UIManager::UpdateLevelEndGemTextFailed)
      .Operation("OpenNoThanksGameOver", &UIManager::OpenNoThanksGameOver)
      .Operation("NoThanksGameOver", &UIManager::NoThanksGameOver)
      .Operation("Pause", &UIManager::Pause)
      .Operation("LoadPauseMenuItems", &UIManager::LoadPauseMenuItems)
      .Operation("MusicSliderValueChanged", &UIManager::MusicSliderValueChanged)
      .Operation("SoundFXSliderValueChanged", &UIManager::SoundFXSliderValueChanged)
      .Operation("HapticToggle", &UIManager::HapticToggle)
      .Operation("SetQuestionUI", &UIManager::SetQuestionUI)
      .Operation("OpenQuestionUI", &UIManager::OpenQuestionUI)
      .Operation("LeftAnswerButtonClicked", &UIManager::LeftAnswerButtonClicked)
      .Operation("RightAnswerButtonClicked", &UIManager::RightAnswerButtonClicked)
      .Operation("ChooseOption", &UIManager::ChooseOption)
      .Operation("SetButtons", &UIManager::SetButtons)
      .Operation("HideOptionButtons", &UIManager::HideOptionButtons)
      .Operation("ActivateOptionButtons", &UIManager::ActivateOptionButtons)
      .Operation("ActivateDamageIndicatorButton", &UIManager::ActivateDamageIndicatorButton)
      .Operation("TapDamageIndicatorButton", &UIManager::TapDamageIndicatorButton)
      .Operation("SetOpponentImage", &UIManager::SetOpponentImage)
      .Operation("HideControlHints", &UIManager::HideControlHints);
}
ZARQ_REGISTER(UIManager);

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetShown(shown);
}

void Write(const Ref<UIText>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

// --- Services of the root and the level ------------------------------------------------

GameDatas* UIManager::Data() const {
  // Null when either the root or its gameData is missing, so a caller checks the result before
  // use. The caller does not own the record, and a change through the pointer reaches the root's
  // own copy at once.
  return _zarqPrefab && _zarqPrefab->gameData ? _zarqPrefab->gameData.get() : nullptr;
}

MakeNoiseZarq* UIManager::Noise() const {
  // The level's own player is preferred; the world is searched only when the level has none set.
  // The result can still be null, and it is not stored, so the search is repeated on the next
  // call.
  if (_gameManager && _gameManager->_makeNoise) return _gameManager->_makeNoise.get();
  return world().FindFirst<MakeNoiseZarq>();
}

void UIManager::SoftHaptic() {
  if (_zarqPrefab && _zarqPrefab->vibrationController)
    _zarqPrefab->vibrationController->Vibrate(HapticType::SoftImpact);
}

void UIManager::PlayLevelEndSound() {
  if (MakeNoiseZarq* noise = Noise()) {
    // Stopping comes first, since the other order would cut off the sound just started.
    noise->StopAllSounds();
    noise->PlaySFX(50);
  }
}

// Progress and balances are written as soon as they change, so that a crash after a level
// end or a claim loses neither.
void UIManager::SaveRecord() {
  if (!_zarqPrefab) return;
  if (StartOperations* start = _zarqPrefab->GetComponent<StartOperations>()) start->SaveData();
}

void UIManager::FadeTo(const std::string& scene) {
  // The scene change is left to black, which gets the scene's name; without it the call does
  // nothing and the present scene stays.
  if (_zarqPrefab && _zarqPrefab->black) _zarqPrefab->black->BlackIn(scene);
}

void UIManager::ShowPanelOf(const Ref<Animator>& animator, bool shown) {
  if (animator) animator->object().SetShown(shown);
}

// --- Start-up and reset ----------------------------------------------------------------

void UIManager::OnCreated() {
  if (levelId) levelIdTextAnim = Ref<Animator>(levelId->GetComponent<Animator>());
  const auto animatorOf = [](const Ref<SceneObject>& icon) {
    return Ref<Animator>(icon ? icon->GetComponent<Animator>() : nullptr);
  };
  // These three are replaced even when the icon is unset or has no Animator; they are then null
  // and ActivateKey leaves out the Scale trigger.
  keyIconAnim1 = animatorOf(keyIcon1);
  keyIconAnim2 = animatorOf(keyIcon2);
  keyIconAnim3 = animatorOf(keyIcon3);
}

void UIManager::OnEnabled() {
  MakeEnableOperations();
}

// Runs on enabling and again from NextLevelExecute, RetryLevelExecute and ContinueBtnExecute, so a
// repeated call must leave the same state as one. endedLevel_ is not cleared here: the level that
// has just ended still cannot end a second time while the fade runs.
void UIManager::MakeEnableOperations() {
  Show(weaponPickedMessage, false);
  Show(importantMessageInfo, false);
  Write(importantMessageInfoText, "");
  ShowPanelOf(pauseAnimator, false);
  ShowPanelOf(levelCompletedAnimator, false);
  ShowPanelOf(gameOverAnimator, false);
  Show(handPointerMovementDrag, false);
  Show(handPointerMovementswipe, false);
  Show(afterRewardedContinueGO, true);
  Show(claimOfferGOGameOver, false);
  Show(x2OfferGOGameOver, false);
  Show(noThanksGOGameOver, false);
  Show(afterRewardedContinueGOGameOver, true);
  Show(internetConnectionPopup, false);
  // A new level has found no key yet: keys lit in the last one would show as found here.
  Show(keyIcon1, false);
  Show(keyIcon2, false);
  Show(keyIcon3, false);
  // Cleared before FillUI, which asks for the level label's fade; with the flag still set from the
  // last level HideLevelId would return early and the new label would not get its FadeOut trigger.
  levelIdTextAnimHided = false;
  ChangeCharacterHealthBar(1.0f);
  ChangeOpponentHealthBar(1.0f);
  // One control hint at most is shown, by the configured steering mode. Both were hidden above, so
  // Custom, or a missing config, leaves none.
  if (_zarqPrefab && _zarqPrefab->gameConfig) {
    switch (_zarqPrefab->gameConfig->gamePlayJoysticMode) {
      case GamePlayJoysticMode::Swipe:
        Show(handPointerMovementswipe, true);
        break;
      case GamePlayJoysticMode::Drag:
        Show(handPointerMovementDrag, true);
        break;
      case GamePlayJoysticMode::Custom:
        break;
    }
  }
  if (startGameButton) startGameButton->object().SetShown(false);
  FillUI();
  Show(taptaptap, false);
  SetQuestionUI();
  ResetDuelUI();
  // A grant taken at the last level end must not block the offers of the next one.
  granted_ = false;
  // The settings controls apply the saved choice again when they are shown.
  if (Haptics* haptics = world().FindService<Haptics>()) haptics->SetEnabled(true);
}

// --- HUD ---------------------------------------------------------------------------------

void UIManager::ColorProgressItem(const Ref<SceneObject>& item, int colorIndex) {
  // An index past the palette leaves the item's colour as it is, so a palette of one entry paints
  // the row but does not mark passed levels.
  if (!item || colorIndex >= static_cast<int>(levelProgressItemColors.size())) return;
  Color color = levelProgressItemColors[static_cast<std::size_t>(colorIndex)];
  color.a = 1.0f;
  if (UIImage* image = item->GetComponent<UIImage>()) image->color = color;
}

// The row counts levels in rounds of its own length: the items before the current level's
// place in the round are passed, and the current one alone animates.
void UIManager::FillUI() {
  const GameDatas* data = Data();
  const int levelInd = data ? data->levelInd : 1;
  // The first steer of the last level put the holder away; a new level shows it again.
  if (levelProgressHolder) levelProgressHolder->SetShown(true);
  if (levelId) {
    levelId->text = "LEVEL " + std::to_string(levelInd);
    levelId->object().SetShown(true);
  }
  HideLevelIdX();
  const int count = static_cast<int>(levelProgressItems.size());
  // An empty row must leave here, since the remainder below would divide by zero.
  if (count == 0) return;
  // Levels count from 1 and places from 0. With 5 items, level 7 gives (6 % 5 + 5) % 5 = 1, the
  // second item; level 0 gives (-1 + 5) % 5 = 4, so the added count keeps the place from going
  // negative.
  const int current = ((levelInd - 1) % count + count) % count;
  // The whole row is first painted with entry 0, because colours from an earlier round may still
  // be on it; the loop then repaints the places before the current one with entry 1.
  for (const Ref<SceneObject>& item : levelProgressItems) ColorProgressItem(item, 0);
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject>& item = levelProgressItems[static_cast<std::size_t>(i)];
    if (!item) continue;
    if (Animator* animator = item->GetComponent<Animator>()) animator->SetEnabled(false);
    if (i < current) ColorProgressItem(item, 1);
  }
  if (const Ref<SceneObject>& item = levelProgressItems[static_cast<std::size_t>(current)])
    if (Animator* animator = item->GetComponent<Animator>()) animator->SetEnabled(true);
}

// Sends FadeOut once per level however often it is called: the timer calls it on each update from
// 4 seconds down. MakeEnableOperations clears the flag.
void UIManager::HideLevelId() {
  if (levelIdTextAnimHided) return;
  levelIdTextAnimHided = true;
  if (levelIdTextAnim) levelIdTextAnim->SetTrigger("FadeOut");
}

void UIManager::HideLevelIdX() {
  HideLevelId();
}

void UIManager::UpdateCountDownTimer() {
  if (!_gameManager || !_gameManager->_levelManager) return;
  // The cast drops the fraction: 5.2 seconds show as 5, while 4.9 show as 4 and already ask for
  // the label's fade.
  const int seconds = static_cast<int>(_gameManager->_levelManager->countDownTimerDecrease);
  // Zero is not written, so the last number stays, for instance 1 at 0.7 seconds, until
  // HideCountDownTimer clears it.
  if (seconds != 0) Write(timerValueText, std::to_string(seconds));
  if (seconds <= 4) HideLevelId();
}

void UIManager::HideCountDownTimer() {
  Write(timerValueText, "");
}

// Index 0 lays out the three empty slots; 1 to 3 swap that slot's passive icon for the lit one and
// trigger its scaling. Index 0 does not hide lit icons, as MakeEnableOperations does that. Other
// indices are ignored.
void UIManager::ActivateKey(int index) {
  switch (index) {
    case 0:
      Show(keyIcon1Pasif, true);
      Show(keyIcon2Pasif, true);
      Show(keyIcon3Pasif, true);
      return;
    case 1:
      Show(keyIcon1Pasif, false);
      Show(keyIcon1, true);
      if (keyIconAnim1) keyIconAnim1->SetTrigger("Scale");
      return;
    case 2:
      Show(keyIcon2Pasif, false);
      Show(keyIcon2, true);
      if (keyIconAnim2) keyIconAnim2->SetTrigger("Scale");
      return;
    case 3:
      Show(keyIcon3Pasif, false);
      Show(keyIcon3, true);
      if (keyIconAnim3) keyIconAnim3->SetTrigger("Scale");
      return;
    default:
      return;
  }
}

void UIManager::ShowImportantMessage(std::string text) {
  Write(importantMessageInfoText, text);
  if (!importantMessageInfo) return;
  // The tilt is a whole number drawn again for each message and applied about the z axis; it
  // replaces the object's rotation rather than adding to it, so tilts do not build up.
  const int tilt = world().random().Range(-6, 6);
  importantMessageInfo->transform().SetRotation(FromEuler(Vec3(0.0f, 0.0f, tilt)));
  // Hidden and shown again, so that its show animation plays from the start.
  importantMessageInfo->SetShown(false);
  importantMessageInfo->SetShown(true);
}

void UIManager::ChangeCharacterHealthBar(float fillAmount) {
  if (characterHealthBarImage) characterHealthBarImage->fillAmount = fillAmount;
}

void UIManager::ChangeOpponentHealthBar(float fillAmount) {
  if (opponentHealthBarImage) opponentHealthBarImage->fillAmount = fillAmount;
}

void UIManager::BlackAnim(std::string animTrigger) {
  if (blackAnimator) blackAnimator->SetTrigger(animTrigger);
}

void UIManager::StartLevel() {
  if (startGameButton) startGameButton->object().SetShown(false);
  if (_gameManager) _gameManager->StartLevel();
}

// Done: the open compartment closes and the view goes back to the wardrobe; remove mode ends
// and the level's holders take touches again.
void UIManager::CompletedCamButton() {
  fridgeScript = Ref<FridgeScript>(world().FindFirst<FridgeScript>());
  // Returning the camera depends on the zoom and not on the fridge script being found; the steps
  // after this block need the script.
  if (myWardropZoomIn) {
    if (_gameManager) _gameManager->ReturnGameCam();
    if (fridgeScript) fridgeScript->CompletedCamVoid();
  }
  if (!fridgeScript) return;
  fridgeScript->destroyActive = false;
  fridgeScript->WindowActive();
}

void UIManager::DestroyClohetsButton() {
  fridgeScript = Ref<FridgeScript>(world().FindFirst<FridgeScript>());
  if (fridgeScript) fridgeScript->destroyActive = true;
}

// --- Level end ---------------------------------------------------------------------------

bool UIManager::EndThisLevel() {
  // The first end wins: once a level is recorded here, a later LevelCompleted or GameOver for the
  // same _gameManager gets false and neither pays nor counts again. A different _gameManager
  // passes, so the guard needs no reset between levels. With no level set nothing can end.
  if (!_gameManager || endedLevel_ == _gameManager) return false;
  endedLevel_ = _gameManager;
  granted_ = false;  // this end's offers are still to take
  return true;
}

// The offers share one flag: after GameOverClaimEarned has paid, GameOverClaimX2Earned or a
// repeated call gets false and changes nothing. EndThisLevel and MakeEnableOperations open it
// again.
bool UIManager::GrantOnce() {
  if (granted_) return false;
  granted_ = true;
  return true;
}

void UIManager::LevelCompleted() {
  if (!EndThisLevel()) return;
  GameManager& level = *_gameManager;
  level.levelFinished = true;
  level.AdvanceLevelOnCompletion();
  // Five gems at an _X1X2Value of 2 add 10 to the record. This credit is separate from the later
  // one in DoubleOfferEarned, which adds just the bonus.
  if (GameDatas* data = Data()) data->gemCount += level._totalGemCount * level._X1X2Value;
  SaveRecord();
  StartRoutine(ShowLevelCompletedIE());
  // A test level still saves and opens its panel; it is left out of the statistics and of the
  // finished count.
  if (!level.test) {
    world().service<Analytics>().GameFinished(true, 100);
    if (_zarqPrefab) ++_zarqPrefab->levelFinished;
  }
}

// The panel's amounts are filled as it opens.
Routine UIManager::ShowLevelCompletedIE() {
  co_await Wait(1.5f);
  UpdateLevelEndInfoSuccess();
  UpdateLevelEndGemTextSuccess();
  ShowPanelOf(levelCompletedAnimator, true);
}

void UIManager::UpdateLevelEndInfoSuccess() {
  Show(levelCompletedStar1, true);
  Show(levelCompletedStar2, true);
  Show(levelCompletedStar3, true);
  Write(levelCompletedCoinCountText, "2000");
}

void UIManager::UpdateLevelEndGemTextSuccess() {
  if (_gameManager) Write(levelCompletedGemCountText, std::to_string(_gameManager->_totalGemCount));
}

// The argument is ignored, so the value a caller passes makes no difference. The configured
// failure reward is added to the record by the claim methods, once an offer has been earned.
void UIManager::GameOver(int) {
  if (!EndThisLevel()) return;
  GameManager& level = *_gameManager;
  level.levelFinished = true;
  if (_zarqPrefab) ++_zarqPrefab->levelRestartCount;
  level.UpdateLevelCompletedCoinCount();
  if (_zarqPrefab && _zarqPrefab->gameConfig) {
    // Copied into the level before UpdateCoinCount and UpdateGemCount run, so both calls find this
    // end's configured amounts in place.
    level._levelFailedCoinCount = _zarqPrefab->gameConfig->dynamicConfig.LevelFailedCC;
    level._levelFailedGemCount = _zarqPrefab->gameConfig->dynamicConfig.LevelFailedGC;
  }
  level.UpdateCoinCount();
  level.UpdateGemCount();
  UpdateLevelEndGemTextFailed();
  Write(titleText, "Level Failed");
  if (level._giveMeTheMusic) level._giveMeTheMusic->EndMusic();
  SaveRecord();
  StartRoutine(ShowGameOverIE());
  world().service<Analytics>().GameFinished(false, 50);
}

// The panel offers its claims as it opens; declining comes a little later.
Routine UIManager::ShowGameOverIE() {
  // With the 1.5 seconds of OpenNoThanksGameOverIE added, the way to decline appears 2.9 seconds
  // after GameOver, while the two claims are there from 1.4.
  co_await Wait(1.4f);
  Show(afterRewardedContinueGOGameOver, true);
  ShowPanelOf(gameOverAnimator, true);
  Show(claimOfferGOGameOver, true);
  Show(x2OfferGOGameOver, true);
  OpenNoThanksGameOver();
}

void UIManager::UpdateLevelEndGemTextFailed() {
  if (_gameManager) Write(levelFailedGemCount, std::to_string(_gameManager->_totalGemCount));
}

void UIManager::OpenNoThanksGameOver() {
  StartRoutine(OpenNoThanksGameOverIE());
}

Routine UIManager::OpenNoThanksGameOverIE() {
  co_await Wait(1.5f);
  Show(noThanksGOGameOver, true);
}

// Declining closes the offers and leaves the continue object shown; granted_ is not set, as
// nothing has been paid.
void UIManager::NoThanksGameOver() {
  SoftHaptic();
  Show(noThanksGOGameOver, false);
  Show(claimOfferGOGameOver, false);
  Show(x2OfferGOGameOver, false);
  Show(afterRewardedContinueGOGameOver, true);
}

// The press itself gives feedback and credits nothing; the amounts are added in DoubleOfferEarned.
// The same split holds for GameOverClaim and GameOverClaimX2 and their Earned methods.
void UIManager::DoubleOfferBtn() {
  SoftHaptic();
}

void UIManager::DoubleOfferEarned() {
  // The level is tested before GrantOnce, so a call without a level does not use up the one grant.
  if (!_gameManager || !GrantOnce()) return;
  GameManager& level = *_gameManager;
  Show(afterRewardedContinueGO, true);
  world().log().Info("Gelmemeli");
  if (levelCompletedAnimator) levelCompletedAnimator->SetTrigger("VB");
  GameDatas* data = Data();
  if (level._offerType == LevelEndOfferType::Gem) {
    // The multiplier includes the amount already earned, so one is taken off: 30 gems with a
    // multiplier of 3 give a bonus of 60, and a multiplier of 1 gives none.
    level._videoBonusGemCount = level._totalGemCount * (doubleGemMultiplayer - 1);
    Write(levelCompletedGemCountText, "+" + std::to_string(level._videoBonusGemCount));
    level.UpdateGemCount();
    if (data) data->gemCount += level._videoBonusGemCount;
  } else {
    level._videoBonusCoinCount = level._totalCoinCount * (doubleCoinMultiplayer - 1);
    Write(levelCompletedCoinCountText, "+" + std::to_string(level._videoBonusCoinCount));
    level.UpdateCoinCount();
    if (data) data->coinCount += level._videoBonusCoinCount;
  }
  SaveRecord();
}

void UIManager::GameOverClaim() {
  SoftHaptic();
}

void UIManager::GameOverClaimX2() {
  SoftHaptic();
}

// Pays the configured failure amounts once: with LevelFailedCC at 100 and LevelFailedGC at 5 the
// record gains 100 coins and 5 gems. The offers are hidden and the continue object is shown before
// the amounts are read.
void UIManager::GameOverClaimEarned() {
  if (!GrantOnce()) return;
  Show(noThanksGOGameOver, false);
  Show(claimOfferGOGameOver, false);
  Show(x2OfferGOGameOver, false);
  Show(afterRewardedContinueGOGameOver, true);
  ShowPanelOf(gameOverAnimator, true);
  if (!_zarqPrefab || !_zarqPrefab->gameConfig) return;
  const DynamicConfig& rewards = _zarqPrefab->gameConfig->dynamicConfig;
  if (_gameManager) {
    _gameManager->_levelFailedCoinCount = rewards.LevelFailedCC;
    _gameManager->_levelFailedGemCount = rewards.LevelFailedGC;
    _gameManager->UpdateCoinCount();
    _gameManager->UpdateGemCount();
  }
  if (GameDatas* data = Data()) {
    data->coinCount += rewards.LevelFailedCC;
    data->gemCount += rewards.LevelFailedGC;
  }
  SaveRecord();
}

// Shares its grant with GameOverClaimEarned, so the doubled reward replaces the plain one and is
// not added to it. With 100 coins and 5 gems configured the record gains 200 and 10, and the panel
// reads +200 and +10.
void UIManager::GameOverClaimX2Earned() {
  if (!GrantOnce()) return;
  Show(noThanksGOGameOver, false);
  Show(claimOfferGOGameOver, false);
  Show(x2OfferGOGameOver, false);
  Show(afterRewardedContinueGOGameOver, true);
  ShowPanelOf(gameOverAnimator, true);
  if (!_zarqPrefab || !_zarqPrefab->gameConfig) return;
  const DynamicConfig& rewards = _zarqPrefab->gameConfig->dynamicConfig;
  const int coins = 2 * rewards.LevelFailedCC;
  const int gems = 2 * rewards.LevelFailedGC;
  if (GameDatas* data = Data()) {
    data->coinCount += coins;
    data->gemCount += gems;
  }
  Write(levelCompletedGameOverCoinCountText, "+" + std::to_string(coins));
  Write(levelCompletedGameOverGemCountText, "+" + std::to_string(gems));
  if (_gameManager) _gameManager->UpdateCoinCount();
  SaveRecord();
}

// --- Transitions -------------------------------------------------------------------------

void UIManager::NextLevelBtn() {
  SoftHaptic();
  NextLevelExecute();
}

void UIManager::NextLevelExecute() {
  // Pause holds time at 0 while its menu is open, and the next level must run at normal speed.
  world().time().SetTimeScale(1.0f);
  PlayLevelEndSound();
  const GameDatas* data = Data();
  if (_zarqPrefab && data) {
    // A reference, so the branches below change the root's currentLevelInd itself. The displayed
    // levelInd is a separate number and is not touched here.
    int& level = _zarqPrefab->currentLevelInd;
    const GameConfig* config = _zarqPrefab->gameConfig.get();
    if (data->randomizeLevel && config) {
      const int low = config->minRandomLevelStart;
      const int high = static_cast<int>(config->levelOrder.size());
      // A range of one level cannot differ from it: that one is played again.
      if (high <= low) {
        level = high;
      } else {
        // Draws again until the number differs from the level just played: with low 3, high 10 and
        // before 7, a drawn 7 is thrown away. high is above low here, so another number exists and
        // the loop can end.
        const int before = level;
        while (level == before) level = world().random().Range(low, high + 1);
      }
    } else {
      ++level;
    }
  }
  if (_zarqPrefab) _zarqPrefab->restartLevel = false;
  // Panels are reset before the fade is asked for, so the end panel does not stay over the next
  // level.
  MakeEnableOperations();
  FadeTo("Level");
}

void UIManager::RestartBtn() {
  SoftHaptic();
  RetryLevelExecute();
}

// Differs from NextLevelExecute in leaving currentLevelInd alone and setting restartLevel, so the
// same level is loaded as a retry.
void UIManager::RetryLevelExecute() {
  world().time().SetTimeScale(1.0f);
  PlayLevelEndSound();
  if (_zarqPrefab) _zarqPrefab->restartLevel = true;
  MakeEnableOperations();
  FadeTo("Level");
}

void UIManager::RestartExecute() {
  world().time().SetTimeScale(1.0f);
  PlayLevelEndSound();
  if (_zarqPrefab) _zarqPrefab->restartLevel = true;
}

void UIManager::ContinueBtn() {
  SoftHaptic();
}

// The level is loaded again behind the fade and resumes at the recorded stage; the panels
// are put away first, as for a retry.
void UIManager::ContinueBtnExecute() {
  // Recorded before the reload is asked for. If the level or its manager is missing, currentStage
  // keeps its earlier value.
  if (_zarqPrefab && _gameManager && _gameManager->_levelManager)
    _zarqPrefab->currentStage = _gameManager->_levelManager->stageIndex;
  RestartExecute();
  MakeEnableOperations();
  FadeTo("Level");
}

void UIManager::MenuBtn() {
  // Time is let run again here because MenuBtnExecute does not set the time scale itself.
  world().time().SetTimeScale(1.0f);
  SoftHaptic();
}

void UIManager::MenuBtnExecute() {
  // The level's own effect is preferred, with a search of the world as the fallback; it is ended
  // before the fade so that slow motion does not go on into the menu.
  CamSlowMotionDelay* slowMotion = _gameManager && _gameManager->_camSlowMotionDelay
                                       ? _gameManager->_camSlowMotionDelay.get()
                                       : world().FindFirst<CamSlowMotionDelay>();
  if (slowMotion) slowMotion->EndMotionEffect();
  PlayLevelEndSound();
  if (_zarqPrefab) _zarqPrefab->restartLevel = false;
  FadeTo("Menu");
}

// --- Pause menu and settings -------------------------------------------------------------

void UIManager::Pause() {
  LoadPauseMenuItems();
  if (!pauseAnimator) return;
  SceneObject& menu = pauseAnimator->object();
  // The menu's own visibility is the pause state: a hidden menu is shown and time set to 0, a
  // shown one is hidden and time set to 1. No second flag has to be kept in step.
  const bool open = menu.shown();
  menu.SetShown(!open);
  world().time().SetTimeScale(open ? 1.0f : 0.0f);
}

void UIManager::LoadPauseMenuItems() {
  const GameDatas* data = Data();
  if (!data) return;
  // All four icons are hidden first, so just one of each pair is left showing after the calls
  // below.
  for (const Ref<SceneObject>& icon :
       {pauseMusicOn, pauseMusicOff, pauseSoundFXOn, pauseSoundFXOff})
    Show(icon, false);
  Show(data->soundOn ? pauseSoundFXOn : pauseSoundFXOff, true);
  // Both sliders are set without notifying, because their handlers call this method and would
  // otherwise be entered again.
  if (pauseSoundFXSlider) pauseSoundFXSlider->SetValueWithoutNotify(data->soundFXVolume);
  Show(data->music ? pauseMusicOn : pauseMusicOff, true);
  if (pauseMusicSlider) pauseMusicSlider->SetValueWithoutNotify(data->musicVolume);
}

// The slider sets both volume and switch: 0.4 stores 0.4 and music on, 0 stores 0 and music off.
// LoadPauseMenuItems then picks the matching icon.
void UIManager::MusicSliderValueChanged() {
  GameDatas* data = Data();
  if (!data || !pauseMusicSlider) return;
  data->musicVolume = pauseMusicSlider->value;
  data->music = pauseMusicSlider->value != 0.0f;
  LoadPauseMenuItems();
}

void UIManager::SoundFXSliderValueChanged() {
  GameDatas* data = Data();
  if (!data || !pauseSoundFXSlider) return;
  data->soundFXVolume = pauseSoundFXSlider->value;
  data->soundOn = pauseSoundFXSlider->value != 0.0f;
  LoadPauseMenuItems();
}

void UIManager::HapticToggle() {
  GameDatas* data = Data();
  if (!data) return;
  data->haptic = !data->haptic;
  if (MakeNoiseZarq* noise = Noise()) noise->PlaySFX(43);
  // The pulse is asked for only when the flag has just been switched on.
  if (data->haptic && _zarqPrefab && _zarqPrefab->vibrationController)
    _zarqPrefab->vibrationController->Vibrate(HapticType::HeavyImpact);
  if (Haptics* haptics = world().FindService<Haptics>()) haptics->SetEnabled(data->haptic);
}

}  // namespace zarq
