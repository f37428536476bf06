// Content at the size of a big level: a template of 2,000 objects read from its JSON text,
// and spawned once read. Targets: reading under 20 ms, spawning under 2 ms.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Platform.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"

namespace {

namespace fs = std::filesystem;
using zarq::Ref;
using zarq::SceneObject;

class BenchMover : public zarq::Component {
 public:
  float speed = 1.0f;
  int lane = 0;
  bool looping = false;
  Ref<SceneObject> target;
  static void Describe(zarq::TypeBuilder<BenchMover>& type) {
    type.Field("speed", &BenchMover::speed)
        .Field("lane", &BenchMover::lane)
        .Field("looping", &BenchMover::looping)
        .Field("target", &BenchMover::target);
  }
};
ZARQ_REGISTER(BenchMover);

class BenchLink : public zarq::Component {
 public:
  std::string label;
  zarq::Vec3 offset{0.0f};
  Ref<BenchMover> mover;
  static void Describe(zarq::TypeBuilder<BenchLink>& type) {
    type.Field("label", &BenchLink::label)
        .Field("offset", &BenchLink::offset)
        .Field("mover", &BenchLink::mover);
  }
};
ZARQ_REGISTER(BenchLink);

constexpr int kObjects = 2000;
constexpr int kBranching = 6;

int ParentOf(int index) {
  return (index - 1) / kBranching;
}

std::string PathOf(int index) {
  return index == 0 ? std::string("N0") : fmt::format("{}/N{}", PathOf(ParentOf(index)), index);
}

// A tree of kObjects, each with a pose, a mover that points at another object of the tree
// and, on every other object, a link to another object's mover.
nlohmann::json BigTemplate() {
  std::vector<nlohmann::json> objects(kObjects);
  for (int i = 0; i < kObjects; ++i) {
    nlohmann::json components = nlohmann::json::array();
    components.push_back({{"type", "BenchMover"},
                          {"speed", 1.5 + i % 7},
                          {"lane", i % 3},
                          {"looping", i % 2 == 0},
                          {"target", PathOf((i * 7 + 3) % kObjects)}});
    if (i % 2 == 0)
      components.push_back(
          {{"type", "BenchLink"},
           {"label", fmt::format("link {}", i)},
           {"offset", {i % 5, 0.5, -1}},
           {"mover", {{"path", PathOf((i * 13 + 1) % kObjects)}, {"type", "BenchMover"}}}});
    objects[i] = {{"name", fmt::format("N{}", i)},
                  {"position", {i % 10, 0, i / 10}},
                  {"rotation", {0, (i * 15) % 360, 0}},
                  {"scale", {1, 1, 1}},
                  {"components", std::move(components)}};
  }
  // Children are filled in from the leaves up, so that each subtree is complete when moved.
  for (int i = kObjects - 1; i > 0; --i) {
    nlohmann::json& parent = objects[ParentOf(i)];
    if (!parent.contains("children")) parent["children"] = nlohmann::json::array();
    parent["children"].insert(parent["children"].begin(), std::move(objects[i]));
  }
  return objects[0];
}

class BigContent {
 public:
  BigContent() {
    std::string pattern = (fs::temp_directory_path() / "zarq-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    std::ofstream(root_ / "Big.json", std::ios::binary) << BigTemplate().dump();
    zarq::PlatformOptions options;
    options.content = root_;
    world_ = zarq::MakeWorld(options);
  }
  ~BigContent() {
    world_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  zarq::World& world() { return *world_; }
  zarq::Resources& resources() { return world_->service<zarq::Resources>(); }

 private:
  fs::path root_;
  std::unique_ptr<zarq::World> world_;
};

void Check(benchmark::State& state, bool ok, const char* what) {
  if (!ok) state.SkipWithError(what);
}

// Text to staged objects: read the file, parse it, build the tree, resolve its references;
// then let it go again.
void BM_ReadTemplate(benchmark::State& state) {
  BigContent content;
  for (auto _ : state) {
    SceneObject* original = content.resources().LoadTemplate("Big");
    benchmark::DoNotOptimize(original);
    content.resources().ReleaseUnused();
    if (!original) {
      Check(state, false, "the template did not load");
      break;
    }
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_ReadTemplate)->Unit(benchmark::kMillisecond);

// A live copy of the read template, its references re-pointed into the copy. The copy's
// destruction, which waits for the end of a frame, is left out of the timing.
void BM_SpawnTemplate(benchmark::State& state) {
  BigContent content;
  const SceneObject* original = content.resources().LoadTemplate("Big");
  Check(state, original != nullptr, "the template did not load");
  for (auto _ : state) {
    if (!original) break;
    SceneObject& copy = content.resources().Spawn(*original);
    benchmark::DoNotOptimize(&copy);
    state.PauseTiming();
    content.world().Destroy(copy);
    content.world().Step(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_SpawnTemplate)->Unit(benchmark::kMillisecond);

// The whole round: spawn, destroy, and the frame that carries the destruction out.
void BM_SpawnAndDestroyTemplate(benchmark::State& state) {
  BigContent content;
  const SceneObject* original = content.resources().LoadTemplate("Big");
  Check(state, original != nullptr, "the template did not load");
  for (auto _ : state) {
    if (!original) break;
    SceneObject& copy = content.resources().Spawn(*original);
    content.world().Destroy(copy);
    content.world().Step(1.0 / 60.0);
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_SpawnAndDestroyTemplate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
