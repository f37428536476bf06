// One frame of a runner section at the size of a long level: 500 pick-ups and hazards from
// the shipped templates along the track, and the player's body and side collectors running
// through them, so every frame has trigger pairs to find, dollars chasing their collector
// point and gems and keys joining their keepers. Target: well under a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "app/Platform.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "level/GameManager.h"
#include "player/DollarCollect.h"
#include "shell/ZarqPrefab.h"

namespace {

using zarq::SceneObject;
using zarq::Vec3;

constexpr int kPickUps = 500;
constexpr float kSpacing = 1.0f;
constexpr float kRunSpeed = 10.0f;  // units per second
constexpr double kFrame = 1.0 / 60.0;

// Adds a trigger box of default size. The object is staged first, so tag, position and trigger
// flag are all set before it goes live under its parent.
SceneObject& AddCollider(zarq::World& world, SceneObject* parent, const std::string& tag, Vec3 at) {
  SceneObject& object = world.CreateStagedObject(tag);
  object.tag = tag;
  object.transform().localPosition = at;
  object.AddComponent<zarq::BoxCollider>().isTrigger = true;
  world.GoLive(object, parent);
  return object;
}

// Owns a complete world with the track laid out and the player at its start. Frame advances it
// until the player has passed the last pick-up, after which a new section is needed.
class RunnerSection {
 public:
  RunnerSection() {
    zarq::PlatformOptions options;
    world = zarq::MakeWorld(options);
    if (!world->FindService<zarq::Physics>()) world->AddService<zarq::Physics>();
    // The sound players look up the root once, in OnCreated, so it has to exist before they are
    // spawned.
    auto& root = world->CreateObject("ZarqPrefab").AddComponent<zarq::ZarqPrefab>();
    root.gameData = zarq::AssetRef<zarq::GameDatas>(std::make_shared<zarq::GameDatas>());
    // With sound off, or without a record, the players return early and the measured frame would
    // leave out their work.
    root.gameData->soundOn = true;
    zarq::Resources& resources = world->service<zarq::Resources>();
    resources.Spawn("Audio/SoundPlayers");
    SceneObject& director = world->CreateStagedObject("GameManager");
    director.AddComponent<zarq::GameManager>().test = true;
    world->GoLive(director);

    SceneObject& body = world->CreateStagedObject("Player");
    body.tag = "Player";
    auto& rigidBody = body.AddComponent<zarq::RigidBody>();
    // Frame moves the body by writing its position, so it is kinematic.
    rigidBody.isKinematic = true;
    body.AddComponent<zarq::BoxCollider>().size = {0.8f, 1.8f, 0.5f};
    world->GoLive(body);
    player = &body;
    AddCollider(*world, player, "PlayerCollectorColliderLeft", {-1.0f, 0.5f, 0.0f});
    AddCollider(*world, player, "PlayerCollectorColliderRight", {1.0f, 0.5f, 0.0f});
    SceneObject* keepers = resources.Spawn("Collectibles/Keepers", player);
    SceneObject* dollarKeeper = keepers ? keepers->Find("DollarKeeper") : nullptr;

    const std::array<const char*, 7> templates = {
        "Collectibles/Dollar", "Collectibles/Gem",  "Collectibles/DollarAutomatic",
        "Collectibles/Key",    "Collectibles/Coin", "Collectibles/SlidingGem",
        "Collectibles/Hazard"};
    for (int i = 0; i < kPickUps; ++i) {
      SceneObject* pickUp =
          resources.Spawn(templates[static_cast<std::size_t>(i) % templates.size()]);
      // A template that fails to load leaves a gap, and the section then holds fewer than kPickUps
      // objects.
      if (!pickUp) continue;
      // Cycles through three lanes at x -1, 0 and 1. Pick-up 4 is a coin in the middle lane at z =
      // 9, and the last, 499, lies at z = 504. As seven templates and three lanes share no factor,
      // every kind appears in every lane.
      pickUp->transform().localPosition = {static_cast<float>(i % 3 - 1), 0.5f,
                                           5.0f + kSpacing * static_cast<float>(i)};
      if (auto* dollar = pickUp->GetComponent<zarq::DollarCollect>())
        dollar->dollarCollectorGO = zarq::Ref<SceneObject>(dollarKeeper);
    }
    // Runs the first frame during construction, which the benchmark keeps out of its timing.
    world->Step(kFrame);
  }

  // True while the player is still on the section.
  bool Frame() {
    player->transform().localPosition.z += kRunSpeed * static_cast<float>(kFrame);
    world->Step(kFrame);
    // The run ends at z = 507, about 3,040 frames from the start at a sixth of a unit each.
    return player->transform().localPosition.z < 5.0f + kSpacing * kPickUps + 2.0f;
  }

  std::unique_ptr<zarq::World> world;
  // Points into the world above and is valid only as long as it.
  SceneObject* player = nullptr;
};

void BM_RunnerFrameWith500PickUps(benchmark::State& state) {
  auto section = std::make_unique<RunnerSection>();
  std::size_t pairs = 0;
  for (auto _ : state) {
    if (!section->Frame()) {
      state.PauseTiming();
      // The new section is built before the old one is destroyed, so two worlds exist for a
      // moment; both steps fall in the paused time.
      section = std::make_unique<RunnerSection>();
      state.ResumeTiming();
    }
    // Read after the step; following a rebuild it comes from the new section's first frame.
    pairs += section->world->service<zarq::Physics>().triggerPairCount();
  }
  // Divides the sum by the iterations: 3,000 pairs over 1,000 frames are reported as 3.
  state.counters["triggerPairs"] =
      benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RunnerFrameWith500PickUps)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
