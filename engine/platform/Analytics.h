#pragma once
// Analytics events, recorded in the order they are made, each with the game time at which it
// was made. The desktop also appends every event to a file, one JSON object a line.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace zarq {

class Log;
class Time;

class Analytics : public Service {
 public:
  // Without `time` the events carry no time; without `recordFile` they stay in memory.
  explicit Analytics(Log& log, const Time* time = nullptr, std::filesystem::path recordFile = {});

  void Initialize();
  void SetCustomUserId(std::string id);
  void GameStarted(std::string levelNumberText);
  void GameFinished(bool completed, int score);

  const std::vector<nlohmann::json>& events() const { return events_; }
  // The events as an array, for the sim report.
  nlohmann::json ToJson() const;

 private:
  void Record(nlohmann::json event);
  void Append(const nlohmann::json& event);

  Log& log_;
  const Time* time_;
  std::filesystem::path recordFile_;
  bool recordFailed_ = false;
  std::vector<nlohmann::json> events_;
};

}  // namespace zarq
