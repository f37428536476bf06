// One frame of the shipped runner level with 500 more pick-ups on its track: the level scene
// entered as after the splash, the first level with its stages, zombies, camera zones and
// stage timeline, and the runner started by a swipe, carried along the track by its
// follower and collecting through three lanes of dollars, gems, keys, coins, sliding gems and
// money bundles from the shipped templates. A run ends near the track's end; the level is
// then loaded afresh outside the timing. Target: well under a 60 Hz frame (16.7 ms).
//
// Also one steady frame of each shipped level as it is, running after the first swipe, with
// the heap allocations it makes (the target is none). A level without a track ("on track" 0)
// is measured as it plays, its runner, if it has one, standing.
//
// The first runner level is looked up by its place in the shipped order, which other levels
// come before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "app/Platform.h"
#include "bench/AllocationCounter.h"
#include "engine/animation/SplineFollower.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "level/GameManager.h"
#include "player/DollarCollect.h"
#include "player/ZarqPlayerController.h"
#include "shell/GameConfig.h"
#include "shell/GameDatas.h"
#include "shell/ZarqPrefab.h"

namespace {

using zarq::SceneObject;

constexpr int kPickUps = 500;
constexpr float kFirstZ = 4.0f;
constexpr float kLastZ = 220.0f;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kRunnerLevel = 1;  // the scene Levels/Lv1

// The place, counted from 1, of a level scene in the order; 0 when it is not there.
int PlaceOf(const zarq::GameConfig& config, int scene) {
  const auto& order = config.levelOrder;
  const auto at = std::find(order.begin(), order.end(), scene);
  return at == order.end() ? 0 : static_cast<int>(at - order.begin()) + 1;
}

class RunnerLevel {
 public:
  // `level`: the place in the shipped order of the level to play; 0 plays the first runner.
  explicit RunnerLevel(int level = 0, int pickUps = kPickUps) {
    zarq::PlatformOptions options;
    options.clock = zarq::kDefaultSimClock;
    world = zarq::MakeWorld(options);
    zarq::Resources& resources = world->service<zarq::Resources>();
    resources.Spawn("ZarqPrefab");
    world->Step(kFrame);
    if (auto* root = world->FindFirst<zarq::ZarqPrefab>(); root && root->gameData) {
      if (level == 0 && root->gameConfig) level = PlaceOf(*root->gameConfig, kRunnerLevel);
      root->gameData->levelInd = level;
      root->gameData->randomizeLevel = false;
    }
    world->service<zarq::Scenes>().LoadNow("Level");
    world->Step(kFrame);
    manager = world->FindFirst<zarq::GameManager>();
    if (auto* root = world->FindFirst<zarq::ZarqPrefab>(); root && root->gameConfig) {
      const std::vector<int>& order = root->gameConfig->levelOrder;
      const int played = root->currentLevelInd;
      if (played >= 1 && played <= static_cast<int>(order.size()))
        shippedFile = order[static_cast<std::size_t>(played - 1)];
    }
    track = manager && manager->_zarqPlayerController
                ? manager->_zarqPlayerController->trackFollower.get()
                : nullptr;
    SceneObject* keeper = world->FindByPath("Lv1/ZarqPlayer/Keepers/DollarKeeper");

    const std::array<const char*, 7> templates = {
        "Collectibles/Dollar",     "Collectibles/Gem",  "Collectibles/DollarAutomatic",
        "Collectibles/Key",        "Collectibles/Coin", "Collectibles/SlidingGem",
        "Collectibles/MoneyBundle"};
    for (int i = 0; i < pickUps; ++i) {
      SceneObject* pickUp =
          resources.Spawn(templates[static_cast<std::size_t>(i) % templates.size()]);
      if (!pickUp) continue;
      const float z = kFirstZ + (kLastZ - kFirstZ) * static_cast<float>(i) / pickUps;
      pickUp->transform().localPosition = {static_cast<float>(i % 3 - 1), 0.5f, z};
      if (auto* dollar = pickUp->GetComponent<zarq::DollarCollect>())
        dollar->dollarCollectorGO = zarq::Ref<SceneObject>(keeper);
    }

    // The first swipe starts the run.
    zarq::Input& input = world->service<zarq::Input>();
    input.PointerDown({540.0f, 400.0f});
    world->Step(kFrame);
    input.PointerMove({570.0f, 400.0f});
    world->Step(kFrame);
    input.PointerUp({570.0f, 400.0f});
    world->Step(kFrame);
  }

  // True while the runner is still short of the track's end; always, in a level without one.
  bool Frame() {
    world->Step(kFrame);
    if (!onTrack()) return true;
    return track->follow && track->object().transform().position().z < kLastZ;
  }
  bool onTrack() const { return track && track->path(); }

  // The same, and the level has not ended: its end saves the record and starts its show.
  bool SteadyFrame() { return Frame() && manager && !manager->levelEnded(); }

  std::unique_ptr<zarq::World> world;
  zarq::GameManager* manager = nullptr;
  zarq::SplineFollower* track = nullptr;
  int shippedFile = 0;  // N of the "Levels/LvN" played
};

void BM_RunnerLevelFrameWith500PickUps(benchmark::State& state) {
  auto level = std::make_unique<RunnerLevel>();
  if (!level->track) {
    state.SkipWithError("the level has no runner on a track");
    return;
  }
  double pairs = 0, endZ = 0;
  std::size_t allocated = 0, runs = 0;
  for (auto _ : state) {
    bool running = false;
    allocated += zarq::bench::CountAllocations([&] { running = level->Frame(); });
    pairs += static_cast<double>(level->world->service<zarq::Physics>().triggerPairCount());
    if (!running) {
      state.PauseTiming();
      ++runs;
      endZ += level->track->object().transform().position().z;
      level = std::make_unique<RunnerLevel>();
      state.ResumeTiming();
    }
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["triggerPairs"] = pairs / frames;
  state.counters["allocs/frame"] = static_cast<double>(allocated) / frames;
  // Where the runs ended, on average: a run cut short by a hazard ends before the track's end.
  state.counters["runs"] = static_cast<double>(runs);
  state.counters["run end z"] = runs ? endZ / static_cast<double>(runs) : 0.0;
}
BENCHMARK(BM_RunnerLevelFrameWith500PickUps)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Arg: the level's number in the shipped order.
void BM_ShippedLevelSteadyFrame(benchmark::State& state) {
  const auto number = static_cast<int>(state.range(0));
  constexpr int kSettleFrames = 60;  // the run under way: stages, music and camera settled
  auto start = [&] {
    auto level = std::make_unique<RunnerLevel>(number, 0);
    for (int i = 0; i < kSettleFrames; ++i) level->Frame();
    return level;
  };
  auto level = start();
  // Some levels have no track (the second and third, the tasks between runs): their frame is
  // measured as it is, with the runner, if any, standing.
  const bool onTrack = level->onTrack();
  if (onTrack) {
    const float from = level->track->object().transform().position().z;
    level->Frame();
    if (!(level->track->object().transform().position().z > from)) {
      state.SkipWithError("the runner does not move");
      return;
    }
  }
  // The frame in which the level ends is timed but its allocations are not counted.
  std::size_t allocated = 0, counted = 0;
  for (auto _ : state) {
    bool running = false;
    const std::size_t made = zarq::bench::CountAllocations([&] { running = level->SteadyFrame(); });
    zarq::bench::TraceRunEnd(running);
    if (running) {
      allocated += made;
      ++counted;
    } else {
      state.PauseTiming();
      level = start();
      state.ResumeTiming();
    }
  }
  state.counters["allocs/frame"] =
      static_cast<double>(allocated) / static_cast<double>(std::max<std::size_t>(counted, 1));
  state.counters["on track"] = onTrack ? 1 : 0;
  state.counters["file Lv"] = level->shippedFile;
}
BENCHMARK(BM_ShippedLevelSteadyFrame)
    ->ArgName("level")
    ->DenseRange(1, 16)  // the whole shipped order
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
