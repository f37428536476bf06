#pragma once
// The in-level user interface: HUD, level-end screens, pause menu, quiz and duel screens. It
// lives on the persistent root, so one instance outlives every level; each level's director
// writes itself into `_gameManager`.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace zarq {

class ZarqPrefab;
class GameManager;
class FridgeScript;
class MakeNoiseZarq;
class GameDatas;
struct Country;

class UIManager : public Component {
 public:
  Ref<ZarqPrefab> _zarqPrefab;
  Ref<GameManager> _gameManager;

  // HUD.
  Ref<SceneObject> levelProgressHolder;
  Ref<UIText> levelId;
  Ref<Animator> levelIdTextAnim;
  bool levelIdTextAnimHided = false;
  std::vector<Ref<SceneObject>> levelProgressItems;
  std::vector<Color> levelProgressItemColors;  // 0: pending, 1: passed
  Ref<UIText> timerValueText;
  Ref<SceneObject> keyIcon1, keyIcon2, keyIcon3;
  Ref<SceneObject> keyIcon1Pasif, keyIcon2Pasif, keyIcon3Pasif;
  Ref<Animator> keyIconAnim1, keyIconAnim2, keyIconAnim3;
  Ref<SceneObject> importantMessageInfo;
  Ref<UIText> importantMessageInfoText;
  Ref<SceneObject> weaponPickedMessage;
  Ref<UIImage> characterHealthBarImage;
  Ref<UIImage> opponentHealthBarImage;
  // Holder of both health bars: they belong to the duel and show with its opponent.
  Ref<SceneObject> healthBars;
  Ref<SceneObject> handPointerMovementDrag;
  Ref<SceneObject> handPointerMovementswipe;
  Ref<UIButton> startGameButton;
  Ref<SceneObject> taptaptap;
  Ref<Animator> blackAnimator;
  Ref<SceneObject> ClickedObject;
  Ref<SceneObject> SwipeObjct;
  bool myWardropZoomIn = false;
  Ref<FridgeScript> fridgeScript;
  // The wardrobe game's done and remove buttons, shown by its set-up.
  Ref<SceneObject> wardrobeButtons;

  // Level-end panels.
  Ref<Animator> levelCompletedAnimator;
  Ref<Animator> gameOverAnimator;
  Ref<UIText> titleText;
  Ref<SceneObject> afterRewardedContinueGO;
  Ref<SceneObject> claimOfferGOGameOver;
  Ref<SceneObject> x2OfferGOGameOver;
  Ref<SceneObject> noThanksGOGameOver;
  Ref<SceneObject> afterRewardedContinueGOGameOver;
  Ref<UIText> levelCompletedCoinCountText;
  Ref<UIText> levelCompletedGemCountText;
  Ref<UIText> levelCompletedGameOverCoinCountText;
  Ref<UIText> levelCompletedGameOverGemCountText;
  Ref<UIText> levelFailedGemCount;
  Ref<SceneObject> levelCompletedStar1, levelCompletedStar2, levelCompletedStar3;
  int doubleCoinMultiplayer = 2;
  int doubleGemMultiplayer = 2;
  Ref<SceneObject> internetConnectionPopup;

  // Pause menu.
  Ref<Animator> pauseAnimator;
  Ref<SceneObject> pauseMusicOn, pauseMusicOff, pauseSoundFXOn, pauseSoundFXOff;
  Ref<UISlider> pauseMusicSlider;
  Ref<UISlider> pauseSoundFXSlider;

  // Quiz and duel.
  Ref<SceneObject> questionsPanelHolder;
  std::vector<Ref<Animator>> questionPanelAnimator;
  std::vector<Ref<UIText>> questionText;
  std::vector<Ref<UIText>> leftAnswerButtonText;
  std::vector<Ref<UIText>> rightAnswerButtonText;
  std::vector<Ref<UIImage>> leftButtonImages;
  std::vector<Ref<UIImage>> rightButtonImages;
  Ref<UIButton> option1Button, option2Button, option3Button;
  Ref<SceneObject> option1ButtonSelected, option2ButtonSelected, option3ButtonSelected;
  Ref<UIButton> damageIndicatorStopButton;
  Ref<UIImage> opponentIcon;
  std::vector<AssetRef<Sprite>> opponentImages;

  void OnCreated() override;
  void OnEnabled() override;

  // HUD.
  void MakeEnableOperations();
  void FillUI();
  void UpdateCountDownTimer();
  void HideCountDownTimer();
  void HideLevelId();
  void HideLevelIdX();
  void ActivateKey(int index);
  void ShowImportantMessage(std::string text);
  void ChangeCharacterHealthBar(float fillAmount);
  void ChangeOpponentHealthBar(float fillAmount);
  void BlackAnim(std::string animTrigger);
  void StartLevel();
  void CompletedCamButton();
  void DestroyClohetsButton();

  // Level end.
  void LevelCompleted();
  // The failed screen; the argument has no effect.
  void GameOver(int colorInd);
  void NextLevelBtn();
  void NextLevelExecute();
  void RestartBtn();
  void RetryLevelExecute();
  void RestartExecute();
  void ContinueBtn();
  void ContinueBtnExecute();
  void MenuBtn();
  void MenuBtnExecute();
  void DoubleOfferBtn();
  void DoubleOfferEarned();
  void GameOverClaim();
  void GameOverClaimX2();
  void GameOverClaimEarned();
  void GameOverClaimX2Earned();
  void UpdateLevelEndInfoSuccess();
  void UpdateLevelEndGemTextSuccess();
  void UpdateLevelEndGemTextFailed();
  void OpenNoThanksGameOver();
  // The decline control: the offers go and the continue controls stay.
  void NoThanksGameOver();

  // Pause menu and settings.
  // Opens the pause menu, or closes it when it is open.
  void Pause();
  void LoadPauseMenuItems();
  void MusicSliderValueChanged();
  void SoundFXSliderValueChanged();
  void HapticToggle();

  // Quiz and duel (UIManagerRounds.cpp).
  // Quiz: the panels filled from the questions of the level being played, and closed.
  void SetQuestionUI();
  void OpenQuestionUI();
  void LeftAnswerButtonClicked();
  void RightAnswerButtonClicked();
  // Duel: the player's hand sign (0 rock, 1 paper, 2 scissors) against a random one.
  void ChooseOption(int optionId);
  void SetButtons(bool option1Selected, bool option2Selected, bool option3Selected);
  void HideOptionButtons();
  void ActivateOptionButtons();
  void ActivateDamageIndicatorButton(bool isActive);
  void TapDamageIndicatorButton();
  void SetOpponentImage(int opponentId);
  // The quiz, the duel and the nail task are played with taps: the steering hints go.
  void HideControlHints();

  static void Describe(TypeBuilder<UIManager>& type);

 private:
  GameDatas* Data() const;
  MakeNoiseZarq* Noise() const;
  void SoftHaptic();
  void PlayLevelEndSound();
  void SaveRecord();
  void FadeTo(const std::string& scene);
  void ShowPanelOf(const Ref<Animator>& animator, bool shown);
  // A level ends once: true the first time it is asked for the current director's level.
  bool EndThisLevel();
  // One grant per level end: a second tap of a bonus or claim adds nothing more.
  bool GrantOnce();
  void ColorProgressItem(const Ref<SceneObject>& item, int colorIndex);
  Routine ShowLevelCompletedIE();
  Routine ShowGameOverIE();
  Routine OpenNoThanksGameOverIE();
  // Quiz and duel.
  const Country* QuizCountry() const;
  void FillQuestionPanel(std::size_t panel, const Country& country);
  void KeepRoomForQuestions();
  void AnswerQuestion(bool leftChosen, bool rightIsCorrect);
  Routine NextQuestionIE(Ref<GameManager> level);
  void ResetDuelUI();

  Ref<GameManager> endedLevel_;
  bool granted_ = false;
  // The open question panel has taken its answer and is moving on.
  bool answerTaken_ = false;
};

}  // namespace zarq
