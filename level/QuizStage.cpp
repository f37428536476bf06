/*
 * Has two independent parts. At run time a routine waits, then opens the first question panel
 * through the director's interface. At validation time a content check walks the configured level
 * order, finds the levels that hold a quiz, and reports missing countries, too few questions and
 * invalid answer indices.
 */
#include "level/QuizStage.h"

#include <fmt/core.h>

#include "engine/content/ContentChecks.h"
#include "engine/content/Resources.h"
#include "level/GameManager.h"
#include "shell/GameConfig.h"
#include "ui/UIManager.h"

namespace zarq {

void QuizStage::Describe(TypeBuilder<QuizStage>& type) {
  type.Field("_gameManager", &QuizStage::_gameManager).Field("openDelay", &QuizStage::openDelay);
}
ZARQ_REGISTER(QuizStage);

void QuizStage::OnStart() {
  // A director already set by the content is kept; the search only fills an empty reference.
  if (!_gameManager) _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  StartRoutine(OpenFirstQuestionIE());
}

// The level fades in first.
Routine QuizStage::OpenFirstQuestionIE() {
  co_await Wait(openDelay);
  // Tested after the wait, since the level may have ended during the delay.
  if (!_gameManager || _gameManager->levelEnded() || !_gameManager->_gameUIManager) co_return;
  UIManager& interface = *_gameManager->_gameUIManager;
  interface.HideControlHints();
  interface.OpenQuestionUI();
}

// A quiz level asks the three questions of its level number's country; without them its
// panels would stay empty and no answer could end the level.
ZARQ_CONTENT_CHECK(QuizLevelsHaveTheirQuestions) {
  std::vector<ContentError> ignored;
  nlohmann::json probe;
  // A first plain read decides whether the config is there at all; its errors are dropped, so
  // other content trees pass without a report.
  if (!resources.ReadJson("Config/GameConfig", probe, ignored)) return;  // not the game's content
  auto config = std::dynamic_pointer_cast<GameConfig>(
      resources.LoadAsset("Config/GameConfig", AssetTypeOf<GameConfig>(), &ignored));
  if (!config) return;  // its reading errors are reported with the file
  const std::string file = "Config/GameConfig.json";
  // The position in the order, not the number in the file name, selects the country. With an order
  // of 3, 7 the file Lv7 is level 2 and uses countries[1].
  for (std::size_t i = 0; i < config->levelOrder.size(); ++i) {
    const std::string level = "Levels/Lv" + std::to_string(config->levelOrder[i]);
    const SceneObject* root = resources.LoadTemplate(level);
    if (!root || root->GetComponentsInChildren<QuizStage>(true).empty()) continue;
    const int number = static_cast<int>(i) + 1;
    if (i >= config->countries.size()) {
      errors.push_back({file, "/countries",
                        fmt::format("level {} ({}) is a quiz and needs a country at index {}",
                                    number, level, i)});
      // Skips the rest, which would index past the end of the countries.
      continue;
    }
    const Country& country = config->countries[i];
    if (country.questions.size() < 3)
      errors.push_back(
          {file, fmt::format("/countries/{}/questions", i),
           fmt::format("level {} ({}) is a quiz and needs three questions", number, level)});
    // Runs over the questions that exist, even when there are fewer than three, so one pass
    // reports both kinds of mistake.
    for (std::size_t q = 0; q < country.questions.size(); ++q)
      if (country.questions[q].trueOption != 0 && country.questions[q].trueOption != 1)
        errors.push_back({file, fmt::format("/countries/{}/questions/{}/trueOption", i, q),
                          "must be 0 (the left answer) or 1 (the right answer)"});
  }
}

}  // namespace zarq
