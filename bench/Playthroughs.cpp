// Every shipped level played to its end as a player plays it: from the splash, with a saved
// record that has reached the level, by the level's finishing script of tests/playthroughs/
// (the swipes and taps the playthrough tests use). Counted are the frames of the level from a
// second after it started to the frame before it ended, every stage included: their heap
// allocations (the target is none) and their time. A level that does not end in its time is
// reported as an error.
//
// The frames of the steady-frame benchmark of bench/RunnerLevel.cpp stand still or run into
// the first hazard; these go through every section, where stages first appear mid-run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Platform.h"
#include "app/Sim.h"
#include "bench/AllocationCounter.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/platform/SettingsStore.h"
#include "level/GameManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSettleFrames = 60;      // the level's start-up: its set-up and first spawns
constexpr long kMostFrames = 90 * 60;  // longer than any level's script

std::vector<int> ShippedOrder() {
  std::ifstream file(std::string(ZARQ_CONTENT_DIR) + "/Config/GameConfig.json");
  const nlohmann::json config = nlohmann::json::parse(file, nullptr, false);
  if (config.is_discarded() || !config.contains("levelOrder")) return {};
  return config["levelOrder"].get<std::vector<int>>();
}

struct Played {
  bool ended = false;
  long frames = 0;  // counted
  std::size_t allocations = 0;
  double seconds = 0.0;  // of the counted frames
  // Scene references still unfound as the level ends: every spawn looks for each of them again.
  std::size_t pendingFinds = 0;
};

// Plays the level at `place` (from 1) of the shipped order with `events`.
Played Play(int place, const std::vector<zarq::ScriptEvent>& events) {
  zarq::PlatformOptions options;
  options.content = ZARQ_CONTENT_DIR;
  options.clock = zarq::kDefaultSimClock;
  std::unique_ptr<zarq::World> world = zarq::MakeWorld(options);
  world->service<zarq::SettingsStore>().SetString(
      "GameDatas",
      nlohmann::json({{"levelInd", place}, {"soundOn", true}, {"music", true}}).dump());
  Played played;
  if (!world->service<zarq::Scenes>().LoadNow("Splash")) return played;
  std::size_t next = 0;
  long levelFrames = 0;
  for (long frame = 0; frame < kMostFrames; ++frame) {
    const double now = static_cast<double>(frame) * kFrame;
    while (next < events.size() && events[next].t <= now + 1e-9)
      zarq::FireScriptEvent(*world, events[next++]);
    const zarq::GameManager* manager = world->FindFirst<zarq::GameManager>();
    const bool counted = manager && ++levelFrames > kSettleFrames;
    if (!counted) {
      world->Step(kFrame);
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::size_t made = zarq::bench::CountAllocations([&] { world->Step(kFrame); });
    const auto stop = std::chrono::steady_clock::now();
    // The frame in which the level ends saves the record and starts its show: not steady.
    manager = world->FindFirst<zarq::GameManager>();
    const bool ended = !manager || manager->levelEnded();
    zarq::bench::TraceRunEnd(!ended);
    if (ended) {
      played.ended = true;
      played.pendingFinds = world->service<zarq::Resources>().pendingFindCount();
      break;
    }
    played.allocations += made;
    played.seconds += std::chrono::duration<double>(stop - start).count();
    ++played.frames;
  }
  return played;
}

// Arg: the level's place in the shipped order.
void BM_LevelPlayedThrough(benchmark::State& state) {
  const auto place = static_cast<int>(state.range(0));
  const std::vector<int> order = ShippedOrder();
  if (place < 1 || place > static_cast<int>(order.size())) {
    state.SkipWithError("no level at this place of the order");
    return;
  }
  const int file = order[static_cast<std::size_t>(place - 1)];
  const std::string name = "Lv" + std::to_string(file) + ".finish";
  std::ifstream text(std::string(ZARQ_PLAYTHROUGHS_DIR) + "/" + name + ".jsonl");
  std::string error;
  const auto events = zarq::ParseInputScript(text, &error);
  if (!events) {
    state.SkipWithError((name + ": " + error).c_str());
    return;
  }
  Played played;
  for (auto _ : state) played = Play(place, *events);
  if (!played.ended) {
    state.SkipWithError((name + " did not end the level").c_str());
    return;
  }
  const auto frames = static_cast<double>(std::max(played.frames, 1L));
  state.counters["file Lv"] = file;
  state.counters["frames"] = static_cast<double>(played.frames);
  state.counters["allocs/frame"] = static_cast<double>(played.allocations) / frames;
  state.counters["allocs"] = static_cast<double>(played.allocations);
  state.counters["us/frame"] = played.seconds * 1e6 / frames;
  state.counters["pending finds"] = static_cast<double>(played.pendingFinds);
}
BENCHMARK(BM_LevelPlayedThrough)
    ->ArgName("level")
    ->DenseRange(1, 16)  // the whole shipped order
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
