// zarq validate's condition on quiz levels: the country of the level's number with three
// questions, each answered left (0) or right (1).
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Platform.h"
#include "engine/content/ContentChecks.h"
#include "engine/content/Resources.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

// Writes a throwaway content folder, builds a world on it and returns the errors of the one named
// check. `countries` is JSON array text spliced into the config. Only Lv2 holds a QuizStage, so
// only the second country matters to the results.
std::vector<ContentError> CheckQuizLevels(const std::string& countries) {
  test::TempContent content("quizcheck");
  content.Write("Config/GameConfig", R"({"asset": "GameConfig", "levelOrder": [1, 2],
    "countries": )" + countries + "}");
  content.Write("Levels/Lv1", R"({"name": "Lv1", "components": [{"type": "LevelManagerSimple"}]})");
  content.Write("Levels/Lv2", R"({"name": "Lv2", "components": [{"type": "LevelManagerSimple"}],
    "children": [{"name": "Quiz", "components": [{"type": "QuizStage"}]}]})");
  PlatformOptions options;
  options.content = content.root();
  std::unique_ptr<World> world = MakeWorld(options);
  std::vector<ContentError> errors;
  const auto& checks = ContentChecks();
  // The check is looked up by name, so renaming it makes every call here fail.
  const auto check = std::find_if(checks.begin(), checks.end(), [](const ContentCheck& c) {
    return c.name == "QuizLevelsHaveTheirQuestions";
  });
  EXPECT_NE(check, checks.end());
  // EXPECT_NE does not stop the function, so this guard keeps the end iterator from being
  // dereferenced.
  if (check != checks.end()) check->run(world->service<Resources>(), errors);
  return errors;
}

TEST(QuizContentCheckTest, AQuizLevelNeedsThreeQuestionsOfItsNumbersCountryAnsweredLeftOrRight) {
  const std::string q0 = R"({"question": "a", "option1": "b", "option2": "c", "trueOption": 0})";
  const std::string q2 = R"({"question": "a", "option1": "b", "option2": "c", "trueOption": 2})";
  const std::string good = "{\"name\": \"B\", \"questions\": [" + q0 + "," + q0 + "," + q0 + "]}";
  const std::string empty = R"({"name": "A", "questions": []})";
  // Level 2 takes the country at index 1. The first country may have no questions, since Lv1 has
  // no quiz.
  EXPECT_TRUE(CheckQuizLevels("[" + empty + "," + good + "]").empty());

  // With a single country, index 1 is past the end, so the error points at the array itself.
  const std::vector<ContentError> missing = CheckQuizLevels("[" + good + "]");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].pointer, "/countries");

  // Two faults in one country: two questions where three are needed, and an answer of 2 in the
  // second. Both are reported, the count first.
  const std::string short_ = "{\"name\": \"B\", \"questions\": [" + q0 + "," + q2 + "]}";
  const std::vector<ContentError> wrong = CheckQuizLevels("[" + empty + "," + short_ + "]");
  ASSERT_EQ(wrong.size(), 2u);
  EXPECT_EQ(wrong[0].pointer, "/countries/1/questions");
  EXPECT_EQ(wrong[1].pointer, "/countries/1/questions/1/trueOption");
}

}  // namespace
}  // namespace zarq
