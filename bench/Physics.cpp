// One physics step under a field of moving trigger boxes: 2×2×2 boxes whose home centres are
// spread uniformly (seeded) over x, z in [0, side) and y in [0, 16), each circling its home in
// the x-z plane with radius 2, one turn per 100 steps. The side grows with the square root of
// the count, so the density, and the overlapping pairs per box, stay those of 5,000 boxes over
// 1000 × 1000 (about 47 pairs at any time): the time per box should then stay flat. The
// "fixed field" runs keep 1000 × 1000 whatever the count, so the pairs grow with the square of
// the count (about 0.5 at 500 boxes, about 4,700 at 50,000). Each
// iteration moves every box (its transform, or a kinematic move) and runs one frame of one
// physics step: bodies, placing, pair search, trigger events delivered. Also reported: heap
// allocations per step (the target is none) and the trigger pairs found.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBroadphase.h"

namespace {

using zarq::bench::allocations;

using zarq::Vec3;

constexpr int kTurnSteps = 100;
constexpr double kStep = 0.02;

struct Mover {
  zarq::Transform* transform;
  zarq::RigidBody* body;  // for kinematic moves; null when the transform is moved
  Vec3 home;
  int phase;
};

// Arg 0: boxes; arg 1: 1 when every box is a trigger, 2 when every other one is;
// arg 2: 0 to move transforms, 1 for kinematic moves; arg 3: 1 keeps the field at 1000 × 1000.
void TriggerField(benchmark::State& state) {
  const auto boxes = static_cast<int>(state.range(0));
  const bool halfTriggers = state.range(1) == 2;
  const bool kinematic = state.range(2) == 1;
  const bool fixedField = state.range(3) == 1;
  const float side =
      fixedField ? 1000.0f : 1000.0f * std::sqrt(static_cast<float>(boxes) / 5000.0f);

  zarq::World world;
  auto& physics = world.AddService<zarq::Physics>();
  std::mt19937 random(20240611u);
  std::uniform_real_distribution<float> across(0.0f, side), up(0.0f, 16.0f);
  std::uniform_int_distribution<int> phase(0, kTurnSteps - 1);
  std::vector<Mover> movers;
  movers.reserve(static_cast<std::size_t>(boxes));
  for (int i = 0; i < boxes; ++i) {
    zarq::SceneObject& object = world.CreateObject("Box");
    const float x = across(random), y = up(random), z = across(random);
    object.transform().localPosition = Vec3(x, y, z);
    auto& box = object.AddComponent<zarq::BoxCollider>();
    box.size = Vec3(2.0f);
    box.isTrigger = !halfTriggers || i % 2 == 0;
    zarq::RigidBody* body = nullptr;
    if (kinematic) {
      body = &object.AddComponent<zarq::RigidBody>();
      body->isKinematic = true;
    }
    movers.push_back({&object.transform(), body, Vec3(x, y, z), phase(random)});
  }
  Vec3 circle[kTurnSteps];
  for (int k = 0; k < kTurnSteps; ++k) {
    const double angle = 2.0 * 3.14159265358979323846 * k / kTurnSteps;
    circle[k] = Vec3(2.0 * std::cos(angle), 0.0, 2.0 * std::sin(angle));
  }

  long step = 0;
  auto moveAndStep = [&] {
    for (const Mover& mover : movers) {
      const Vec3 at = mover.home + circle[(mover.phase + step) % kTurnSteps];
      if (mover.body)
        mover.body->MovePosition(at);
      else
        mover.transform->localPosition = at;
    }
    world.Step(kStep);
    ++step;
  };
  for (int i = 0; i < 2 * kTurnSteps; ++i) moveAndStep();  // every vector at its full size

  const std::size_t before = allocations;
  double pairs = 0;
  for (auto _ : state) {
    moveAndStep();
    pairs += static_cast<double>(physics.triggerPairCount());
  }
  const auto steps = static_cast<double>(state.iterations());
  state.counters["allocs/step"] = static_cast<double>(allocations - before) / steps;
  state.counters["pairs"] = pairs / steps;
  state.counters["per box"] =
      benchmark::Counter(boxes * steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TriggerField)
    ->ArgNames({"boxes", "triggers 1/", "kinematic", "fixed field"})
    ->Args({500, 1, 0, 0})
    ->Args({5000, 1, 0, 0})
    ->Args({50000, 1, 0, 0})
    ->Args({500, 1, 0, 1})
    ->Args({50000, 1, 0, 1})
    ->Args({5000, 2, 0, 0})
    ->Args({5000, 1, 1, 0})
    ->Args({50000, 1, 1, 0})
    ->Unit(benchmark::kMicrosecond);

// The pair search alone under the same field as TriggerField (not fixed): every box reported
// moved, then one search. Beside TriggerField it tells what of a step is the search's (filing,
// sorting, sweeping) and what is the service's gathering of poses.
void SearchField(benchmark::State& state) {
  const auto boxes = static_cast<std::uint32_t>(state.range(0));
  const float side = 1000.0f * std::sqrt(static_cast<float>(boxes) / 5000.0f);
  std::mt19937 random(20240611u);
  std::uniform_real_distribution<float> across(0.0f, side), up(0.0f, 16.0f);
  std::uniform_int_distribution<int> phase(0, kTurnSteps - 1);
  std::vector<Vec3> homes;
  std::vector<int> phases;
  zarq::Broadphase search;
  search.Reserve(boxes);
  for (std::uint32_t i = 0; i < boxes; ++i) {
    const float x = across(random), y = up(random), z = across(random);
    homes.emplace_back(x, y, z);
    phases.push_back(phase(random));
    search.Added(i);
  }
  Vec3 circle[kTurnSteps];
  for (int k = 0; k < kTurnSteps; ++k) {
    const double angle = 2.0 * 3.14159265358979323846 * k / kTurnSteps;
    circle[k] = Vec3(2.0 * std::cos(angle), 0.0, 2.0 * std::sin(angle));
  }
  std::vector<zarq::ProxyPair> pairs;
  long step = 0;
  auto moveAndSearch = [&] {
    for (std::uint32_t i = 0; i < boxes; ++i) {
      const Vec3 at = homes[i] + circle[(phases[i] + step) % kTurnSteps];
      search.Place(i, zarq::Bounds{at - Vec3(1.0f), at + Vec3(1.0f)}, zarq::kRoleTrigger);
    }
    search.FindPairs(pairs);
    ++step;
  };
  for (int i = 0; i < 2 * kTurnSteps; ++i) moveAndSearch();
  double found = 0;
  for (auto _ : state) {
    moveAndSearch();
    found += static_cast<double>(pairs.size());
  }
  const auto steps = static_cast<double>(state.iterations());
  state.counters["pairs"] = found / steps;
  state.counters["per box"] =
      benchmark::Counter(boxes * steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SearchField)
    ->ArgName("boxes")
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);

// A stage of a level shown for the first time mid-game: its colliders join the service in a
// steady frame, which should allocate nothing of the service's own. The level goes live at once,
// as a loaded scene does: 1,000 boxes shown and a hidden stage of arg 0 boxes. Reported: heap
// allocations of the frame that shows the stage.
void StageShown(benchmark::State& state) {
  const auto boxes = static_cast<int>(state.range(0));
  std::size_t counted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<zarq::World>();
    world->AddService<zarq::Physics>();
    zarq::SceneObject& level = world->CreateStagedObject("Level");
    auto addBox = [&](zarq::SceneObject& parent, float x) {
      zarq::SceneObject& object = world->CreateStagedObject("Box", &parent);
      object.transform().localPosition = Vec3(x, 0.0f, 0.0f);
      object.AddComponent<zarq::BoxCollider>().isTrigger = true;
    };
    level.ReserveChildren(1001);
    for (int i = 0; i < 1000; ++i) addBox(level, 3.0f * static_cast<float>(i));
    zarq::SceneObject& stage = world->CreateStagedObject("Stage", &level);
    stage.SetShown(false);
    stage.ReserveChildren(static_cast<std::size_t>(boxes));
    for (int i = 0; i < boxes; ++i) addBox(stage, 3.0f * static_cast<float>(i) + 1.0f);
    world->GoLive(level);
    for (int i = 0; i < 3; ++i) world->Step(kStep);
    const std::size_t before = allocations;
    state.ResumeTiming();
    zarq::bench::CountAllocations([&] {
      stage.SetShown(true);
      world->Step(kStep);
    });
    state.PauseTiming();
    counted += allocations - before;
    world.reset();
    state.ResumeTiming();
  }
  state.counters["allocs/show"] =
      static_cast<double>(counted) / static_cast<double>(state.iterations());
}
BENCHMARK(StageShown)->ArgName("boxes")->Arg(50)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
