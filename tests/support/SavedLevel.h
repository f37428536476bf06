#pragma once
// A data folder whose saved record says which level of the play order comes next, so that a run
// of the shipped game can start at a level other than the first.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "tests/support/TempDir.h"

namespace zarq::test {

// Writes the settings store of `dataDir` with a first run's record, but for `levelInd` (the
// 1-based position in the play order).
inline void SaveLevelToPlay(const std::filesystem::path& dataDir, int levelInd) {
  const nlohmann::json record = {{"levelInd", levelInd},   {"musicVolume", 0.5},
                                 {"soundFXVolume", 1.0},   {"soundOn", true},
                                 {"music", true},          {"haptic", true},
                                 {"notification", true},   {"lastPlayedLevelInd", 10},
                                 {"randomizeLevel", false}};
  const nlohmann::json store = {{"GameDatas", {{"type", "string"}, {"value", record.dump()}}}};
  WriteFile(dataDir / "settings.json", store.dump());
}

// The 1-based place of the shipped level "Levels/Lv`levelNumber`" in the shipped play order;
// 0 when the order does not play it.
inline int ShippedPositionOf(int levelNumber) {
  std::ifstream file(std::string(ZARQ_CONTENT_DIR) + "/Config/GameConfig.json");
  const nlohmann::json config = nlohmann::json::parse(file, nullptr, false);
  if (config.is_discarded() || !config.contains("levelOrder")) return 0;
  const std::vector<int> order = config["levelOrder"].get<std::vector<int>>();
  const auto found = std::find(order.begin(), order.end(), levelNumber);
  return found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
}

// The first runner level of the shipped order comes after the four wardrobe levels.
inline constexpr int kFirstShippedRunnerLevel = 5;

}  // namespace zarq::test
