#pragma once
// `zarq sim`: the game headless and deterministic, driven by a script, ending in a report.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Platform.h"

namespace zarq {

struct SimOptions {
  PlatformOptions platform;
  std::string scene = "Splash";
  std::optional<double> seconds;
  std::optional<long> frames;
  double fps = 60.0;
  std::vector<ScriptEvent> input;
  std::vector<std::string> watch;
};

// Runs the game and returns its report; false (with `error`) when it cannot start.
bool RunSim(const SimOptions& options, nlohmann::ordered_json& report, std::string* error);

// Feeds one script event to the world: input events to Input (they take effect at the next
// frame's start), calls at once, application events to every component. The window feeds
// what the player does through here too.
void FireScriptEvent(World& world, const ScriptEvent& event);

// The value of a watch expression: "Type.field" (the first active component of that type)
// or "OBJECTPATH#Type.field"; further ".name" or ".0" steps go into the value.
nlohmann::json EvaluateWatch(World& world, const std::string& expression);

}  // namespace zarq
