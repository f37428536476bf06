#pragma once
// A run of the headless game with a scripted player, as `zarq sim --input FILE` plays it.
#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <string>
#include <utility>

#include "app/InputScript.h"
#include "app/Sim.h"

namespace zarq::test {

// The shipped content on the sim's clock; the caller adds the scene, length, watches and data.
inline SimOptions ShippedSim() {
  SimOptions options;
  options.platform.content = ZARQ_CONTENT_DIR;
  options.platform.clock = kDefaultSimClock;
  return options;
}

// Plays `script` (the sim's input format) through `options` and returns the run's report; a
// script that does not parse or a run that does not finish fails the test.
inline nlohmann::ordered_json RunScripted(SimOptions options, std::istream& script) {
  std::string error;
  auto events = ParseInputScript(script, &error);
  EXPECT_TRUE(events) << error;
  if (events) options.input = *std::move(events);
  nlohmann::ordered_json report;
  EXPECT_TRUE(RunSim(options, report, &error)) << error;
  return report;
}

inline nlohmann::ordered_json RunScripted(SimOptions options, const std::string& script) {
  std::istringstream text(script);
  return RunScripted(std::move(options), text);
}

}  // namespace zarq::test
