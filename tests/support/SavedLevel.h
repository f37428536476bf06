#pragma once
// A data folder whose saved record says which level of the play order comes next, so that a run
// of the shipped game can start at a level other than the first.
#include <filesystem>
#include <nlohmann/json.hpp>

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

// The first runner level of the shipped order comes after the four wardrobe levels.
inline constexpr int kFirstShippedRunnerLevel = 5;

}  // namespace zarq::test
