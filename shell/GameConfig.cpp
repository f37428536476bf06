/*
 * Binds the configuration's fields to their JSON names and checks the finished asset for values
 * the game depends on. The records nest: GameConfig holds countries, a country holds questions,
 * and each level has its own Describe. The content check loads the asset the same way as any other
 * and adds an error for every rule that is broken, so one run reports them all.
 */
#include "shell/GameConfig.h"

#include <algorithm>

#include "engine/content/ContentChecks.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

void DynamicConfig::Describe(RecordBuilder<DynamicConfig>& record) {
  record.Field("startCoinCount", &DynamicConfig::startCoinCount)
      .Field("startGemCount", &DynamicConfig::startGemCount)
      .Field("LevelCompletedCC", &DynamicConfig::LevelCompletedCC)
      .Field("LevelCompletedGC", &DynamicConfig::LevelCompletedGC)
      .Field("LevelFailedCC", &DynamicConfig::LevelFailedCC)
      .Field("LevelFailedGC", &DynamicConfig::LevelFailedGC);
}

void Question::Describe(RecordBuilder<Question>& record) {
  record.Field("question", &Question::question)
      .Field("option1", &Question::option1)
      .Field("option2", &Question::option2)
      .Field("trueOption", &Question::trueOption);
}

void Country::Describe(RecordBuilder<Country>& record) {
  record.Field("name", &Country::name).Field("questions", &Country::questions);
}

void GameConfig::Describe(RecordBuilder<GameConfig>& record) {
  record.Field("publisher", &GameConfig::publisher)
      .Field("gamePlayJoysticMode", &GameConfig::gamePlayJoysticMode)
      .Field("splashRPs", &GameConfig::splashRPs)
      .Field("gamePlayRPs", &GameConfig::gamePlayRPs)
      .Field("minRandomLevelStart", &GameConfig::minRandomLevelStart)
      .Field("levelOrder", &GameConfig::levelOrder)
      .Field("dynamicConfig", &GameConfig::dynamicConfig)
      .Field("countries", &GameConfig::countries);
}
ZARQ_REGISTER_ASSET(GameConfig);

// The game reads entry 2 of both render-pipeline lists and indexes the level order by level.
ZARQ_CONTENT_CHECK(GameConfigIsComplete) {
  // Read only to learn whether the file is there; its contents are not used further.
  nlohmann::json probe;
  std::vector<ContentError> readErrors;
  if (!resources.ReadJson("Config/GameConfig", probe, readErrors))
    return;  // not the game's content
  std::vector<ContentError> loadErrors;
  // The cast gives null both when loading fails and when the asset is of another type.
  auto config = std::dynamic_pointer_cast<GameConfig>(
      resources.LoadAsset("Config/GameConfig", AssetTypeOf<GameConfig>(), &loadErrors));
  const std::string file = "Config/GameConfig.json";
  if (!config) return;  // its reading errors are reported with the file
  // Entry 2 is the third one, so a list of two is already too short. SplashManager reads this
  // list, QualityManager the next.
  if (config->splashRPs.size() < 3)
    errors.push_back({file, "/splashRPs", "needs at least three render pipelines"});
  if (config->gamePlayRPs.size() < 3)
    errors.push_back({file, "/gamePlayRPs", "needs at least three render pipelines"});
  if (config->levelOrder.empty())
    errors.push_back({file, "/levelOrder", "needs at least one level"});
  // Random mode picks from minRandomLevelStart to the last level: starting it at the last
  // level would replay that one level for ever.
  const int count = static_cast<int>(config->levelOrder.size());
  // Ten levels allow 1 to 9. The floor of 1 keeps the range from being empty: with one level, or
  // none, only 1 is accepted.
  const int highest = std::max(count - 1, 1);
  if (config->minRandomLevelStart < 1 || config->minRandomLevelStart > highest)
    errors.push_back({file, "/minRandomLevelStart",
                      "must be between 1 and the number of levels in levelOrder less one (" +
                          std::to_string(highest) + ")"});
}

}  // namespace zarq
