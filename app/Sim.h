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
#include "app/SimWatch.h"

namespace zarq {

struct SimOptions {
  PlatformOptions platform;
  std::string scene = "Splash";
  std::optional<double> seconds;
  std::optional<long> frames;
  double fps = 60.0;
  std::vector<ScriptEvent> input;
  std::vector<std::string> watch;
  // Seconds of game time between samples of every watch, for the report's "trace".
  std::optional<double> trace;
};

// Hands one event of an input script to the world, as the sim does when its time comes.
void FireScriptEvent(World& world, const ScriptEvent& event);

// Runs the game and returns its report; false (with `error`) when it cannot start.
// The report, in this order: "frames", "time" (game seconds), "realTime", "scene"; "watch"
// (each expression's value at the end); "trace" (with a trace interval only: one entry per
// sample, {"t": game time, EXPRESSION: value, ...}); "store" (every key of the settings
// store) and "saves" (each successful write of the store, {"t": game time, "realTime"});
// "log", "analytics", "notifications", "quality", "camera"; then what the recorded services
// add: "haptics", "sounds" (each play, stop and end, with the sound id the game asked for),
// "music".
bool RunSim(const SimOptions& options, nlohmann::ordered_json& report, std::string* error);

// Feeds one script event to the world: input events to Input (they take effect at the next
// frame's start), calls at once, application events to every component. The window feeds
// what the player does through here too.
void FireScriptEvent(World& world, const ScriptEvent& event);

}  // namespace zarq
