// UIManager: the quiz panels and the duel's controls. The rest of the interface is in
// UIManager.cpp, which also registers these operations.
#include <fmt/core.h>

#include "audio/VibrationController.h"
#include "level/GameManager.h"
#include "level/HandSign.h"
#include "level/HandSignDuel.h"
#include "shell/GameConfig.h"
#include "shell/ZarqPrefab.h"
#include "ui/DamageIndicator.h"
#include "ui/UIManager.h"

namespace zarq {

namespace {

constexpr int kQuestionsPerLevel = 3;
constexpr Color kRightAnswer{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kWrongAnswer{1.0f, 0.0f, 0.0f, 1.0f};

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetShown(shown);
}

void ShowButton(const Ref<UIButton>& button, bool shown) {
  if (button) button->object().SetShown(shown);
}

void Write(const std::vector<Ref<UIText>>& texts, std::size_t i, const std::string& value) {
  if (i < texts.size() && texts[i]) texts[i]->text = value;
}

void Paint(const std::vector<Ref<UIImage>>& images, std::size_t i, Color color) {
  if (i < images.size() && images[i]) images[i]->color = color;
}

}  // namespace

// --- Quiz --------------------------------------------------------------------------------

// The country of the level being played, for the texts and the answers alike: in random mode
// the saved level number is not the one on screen.
const Country* UIManager::QuizCountry() const {
  if (!_zarqPrefab || !_zarqPrefab->gameConfig) return nullptr;
  const std::vector<Country>& countries = _zarqPrefab->gameConfig->countries;
  const int index = _zarqPrefab->currentLevelInd - 1;
  if (index < 0 || index >= static_cast<int>(countries.size())) return nullptr;
  return &countries[static_cast<std::size_t>(index)];
}

void UIManager::FillQuestionPanel(std::size_t panel, const Country& country) {
  if (panel >= country.questions.size()) return;
  const Question& question = country.questions[panel];
  Write(questionText, panel, question.question);
  Write(leftAnswerButtonText, panel, question.option1);
  Write(rightAnswerButtonText, panel, question.option2);
}

// The panels' texts take room for the longest of any country's, so that opening a panel
// mid-level writes its texts into room they already have.
void UIManager::KeepRoomForQuestions() {
  if (!_zarqPrefab || !_zarqPrefab->gameConfig) return;
  const auto reserve = [](const std::vector<Ref<UIText>>& texts, std::size_t i,
                          std::size_t length) {
    if (i < texts.size() && texts[i] && texts[i]->text.capacity() < length)
      texts[i]->text.reserve(length);
  };
  for (const Country& country : _zarqPrefab->gameConfig->countries)
    for (std::size_t i = 0; i < country.questions.size() && i < kQuestionsPerLevel; ++i) {
      const Question& question = country.questions[i];
      reserve(questionText, i, question.question.size());
      reserve(leftAnswerButtonText, i, question.option1.size());
      reserve(rightAnswerButtonText, i, question.option2.size());
    }
}

void UIManager::SetQuestionUI() {
  Show(questionsPanelHolder, false);
  answerTaken_ = false;
  KeepRoomForQuestions();
  {
    // Made and dropped unstarted: the routine pool takes room for its frame as the level
    // loads, not at the first answer.
    [[maybe_unused]] const Routine unstarted = NextQuestionIE(_gameManager);
  }
  const Country* country = QuizCountry();
  for (std::size_t i = 0; i < kQuestionsPerLevel; ++i) {
    if (country) FillQuestionPanel(i, *country);
    if (i < questionPanelAnimator.size()) ShowPanelOf(questionPanelAnimator[i], false);
  }
  for (const std::vector<Ref<UIImage>>* images : {&leftButtonImages, &rightButtonImages})
    for (const Ref<UIImage>& image : *images)
      if (image) image->color = Color{};
}

void UIManager::OpenQuestionUI() {
  if (!_gameManager) return;
  const int index = _gameManager->questionIndex;
  if (index < 0 || index >= kQuestionsPerLevel) return;
  const auto panel = static_cast<std::size_t>(index);
  // The reset may have run before the level was chosen: the panel shows this level's question.
  if (const Country* country = QuizCountry()) FillQuestionPanel(panel, *country);
  Show(questionsPanelHolder, true);
  answerTaken_ = false;
  if (panel >= questionPanelAnimator.size() || !questionPanelAnimator[panel]) return;
  questionPanelAnimator[panel]->object().SetShown(true);
  questionPanelAnimator[panel]->SetTrigger("Open");
}

// Any answer other than 0 marks the right-hand one as correct for the left button; the right
// button counts only 1 as its own.
void UIManager::LeftAnswerButtonClicked() {
  const Country* country = QuizCountry();
  if (!_gameManager || !country) return;
  const int index = _gameManager->questionIndex;
  if (index < 0 || index >= static_cast<int>(country->questions.size())) return;
  AnswerQuestion(true, country->questions[static_cast<std::size_t>(index)].trueOption != 0);
}

void UIManager::RightAnswerButtonClicked() {
  const Country* country = QuizCountry();
  if (!_gameManager || !country) return;
  const int index = _gameManager->questionIndex;
  if (index < 0 || index >= static_cast<int>(country->questions.size())) return;
  AnswerQuestion(false, country->questions[static_cast<std::size_t>(index)].trueOption == 1);
}

// One answer per panel: a second tap while the panel moves on would advance twice and skip a
// question.
void UIManager::AnswerQuestion(bool leftChosen, bool rightIsCorrect) {
  if (answerTaken_ || !_gameManager) return;
  const int index = _gameManager->questionIndex;
  if (index < 0 || index >= kQuestionsPerLevel) return;
  answerTaken_ = true;
  const auto panel = static_cast<std::size_t>(index);
  Paint(rightIsCorrect ? rightButtonImages : leftButtonImages, panel, kRightAnswer);
  if (leftChosen == rightIsCorrect)
    Paint(leftChosen ? leftButtonImages : rightButtonImages, panel, kWrongAnswer);
  StartRoutine(NextQuestionIE(_gameManager));
}

// The quiz belongs to the level that asked it: a level loaded meanwhile is left alone.
Routine UIManager::NextQuestionIE(Ref<GameManager> level) {
  co_await Wait(0.7f);
  if (!level || level != _gameManager) co_return;
  const auto panel = static_cast<std::size_t>(level->questionIndex);
  if (panel < questionPanelAnimator.size() && questionPanelAnimator[panel])
    questionPanelAnimator[panel]->SetTrigger("Close");
  ++level->questionIndex;
  co_await Wait(1.0f);
  if (!level || level != _gameManager) co_return;
  if (level->questionIndex < kQuestionsPerLevel)
    OpenQuestionUI();
  else
    level->StageEndNewAfterTime();
}

// --- Duel --------------------------------------------------------------------------------

void UIManager::ChooseOption(int optionId) {
  if (!IsHandSign(optionId)) return;
  SetButtons(optionId == 0, optionId == 1, optionId == 2);
  if (!_gameManager) return;
  GameManager& level = *_gameManager;
  level.ourSelection = optionId;
  level.randomOpponentSelection = world().random().Range(0, 3);
  // The countdown waits while the throw is shown and resolved.
  level.optionSelected = true;
  if (HandSignDuel* hands = world().FindFirst<HandSignDuel>())
    hands->Throw(level.ourSelection, level.randomOpponentSelection);
}

// A chosen option locks all three and keeps only its own mark; none chosen opens them again
// with every mark.
void UIManager::SetButtons(bool option1Selected, bool option2Selected, bool option3Selected) {
  const bool choosing = !option1Selected && !option2Selected && !option3Selected;
  for (const Ref<UIButton>* button : {&option1Button, &option2Button, &option3Button})
    if (*button) (*button)->interactable = choosing;
  Show(option1ButtonSelected, choosing || option1Selected);
  Show(option2ButtonSelected, choosing || option2Selected);
  Show(option3ButtonSelected, choosing || option3Selected);
}

void UIManager::HideOptionButtons() {
  ShowButton(option1Button, false);
  ShowButton(option2Button, false);
  ShowButton(option3Button, false);
}

void UIManager::ActivateOptionButtons() {
  ShowButton(option1Button, true);
  ShowButton(option2Button, true);
  ShowButton(option3Button, true);
}

void UIManager::ActivateDamageIndicatorButton(bool isActive) {
  if (!damageIndicatorStopButton) return;
  damageIndicatorStopButton->object().SetShown(isActive);
  damageIndicatorStopButton->interactable = isActive;
}

void UIManager::TapDamageIndicatorButton() {
  SoftHaptic();
  if (!_gameManager) return;
  GameManager& level = *_gameManager;
  level.ActivateGettingHit();
  ActivateDamageIndicatorButton(false);
  if (DamageIndicator* bar = level.damageIndicator.get()) {
    bar->StopPlaying();
    const float angle = bar->NeedleAngle();
    world().log().Info(fmt::format("{}", angle));
    level.SetDamageBarHitSpeed(DamageBarHitSpeedAt(angle));
    world().log().Info(std::to_string(level.damageBarHitSpeed));
  }
  level.HideDamageIndicator();
  if (level.ourSelection == static_cast<int>(HandSign::Scissors) &&
      level.randomOpponentSelection == static_cast<int>(HandSign::Scissors))
    level.winSide = static_cast<int>(DuelWinner::Draw);
}

void UIManager::SetOpponentImage(int opponentId) {
  if (!opponentIcon || opponentId < 0 || opponentId >= static_cast<int>(opponentImages.size()))
    return;
  opponentIcon->sprite = opponentImages[static_cast<std::size_t>(opponentId)];
  opponentIcon->object().SetShown(true);
  Show(healthBars, true);
}

void UIManager::HideControlHints() {
  Show(handPointerMovementDrag, false);
  Show(handPointerMovementswipe, false);
}

// A level without a duel shows none of its controls, nor health bars that nothing there
// could empty.
void UIManager::ResetDuelUI() {
  HideOptionButtons();
  SetButtons(false, false, false);
  ActivateDamageIndicatorButton(false);
  if (opponentIcon) opponentIcon->object().SetShown(false);
  Show(healthBars, false);
}

}  // namespace zarq
