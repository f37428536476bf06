// The engine core under a game's load: frame hooks over many objects, waiting routines, delayed
// calls, and routines that start and finish every frame. Each benchmark also reports how many
// heap allocations a steady-state frame makes; the target is none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "bench/AllocationCounter.h"
#include "engine/core/World.h"

namespace {

using zarq::bench::allocations;

using zarq::Component;
using zarq::Routine;
using zarq::World;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 30;

// Runs frames until the timer stops; reports allocations per frame and `perFrame` work items.
void RunFrames(benchmark::State& state, World& world, double perFrame, const char* item) {
  for (int i = 0; i < kWarmUpFrames; ++i) world.Step(kFrame);
  const std::size_t before = allocations;
  for (auto _ : state) world.Step(kFrame);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(allocations - before) / frames;
  if (perFrame > 0)
    state.counters[item] = benchmark::Counter(
        perFrame * frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

class Counter : public Component {
 public:
  long count = 0;
  void OnFrame() override { ++count; }
};

void FrameHooks(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  World world;
  for (int i = 0; i < objects; ++i) world.CreateObject("Object").AddComponent<Counter>();
  RunFrames(state, world, objects, "per hook");
}
BENCHMARK(FrameHooks)->Arg(10000)->Unit(benchmark::kMicrosecond);

Routine EveryFrame(bool nextFrame, long& resumes) {
  for (;;) {
    if (nextFrame)
      co_await zarq::NextFrame();
    else
      co_await zarq::Wait(0.0f);
    ++resumes;
  }
}

class Waiter : public Component {};

// Arg 0: routines; arg 1: 1 for NextFrame, 0 for Wait(0).
void WaitingRoutines(benchmark::State& state) {
  const int routines = static_cast<int>(state.range(0));
  World world;
  long resumes = 0;
  for (int i = 0; i < routines; ++i) {
    auto& waiter = world.CreateObject("Waiter").AddComponent<Waiter>();
    waiter.StartRoutine(EveryFrame(state.range(1) != 0, resumes));
  }
  RunFrames(state, world, routines, "per resume");
  if (resumes < static_cast<long>(routines) * (kWarmUpFrames + 1)) state.SkipWithError("stalled");
}
BENCHMARK(WaitingRoutines)
    ->ArgsProduct({{10000}, {1, 0}})
    ->ArgNames({"routines", "nextFrame"})
    ->Unit(benchmark::kMicrosecond);

Routine OneFrame() {
  co_await zarq::NextFrame();
}
Routine Immediate(long& count) {
  ++count;
  co_return;
}

// Starts two routines a frame: one that ends at once and one that waits a frame.
class Starter : public Component {
 public:
  long count = 0;
  void OnFrame() override {
    StartRoutine(Immediate(count));
    StartRoutine(OneFrame());
  }
};

void RoutinesStartedEachFrame(benchmark::State& state) {
  const int starters = static_cast<int>(state.range(0));
  World world;
  for (int i = 0; i < starters; ++i) world.CreateObject("Starter").AddComponent<Starter>();
  RunFrames(state, world, 2.0 * starters, "per routine");
}
BENCHMARK(RoutinesStartedEachFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

class Repeater : public Component {
 public:
  static void Describe(zarq::TypeBuilder<Repeater>& type) {
    type.Operation("Tick", &Repeater::Tick).Operation("Again", &Repeater::Again);
  }
  long ticks = 0;
  void Tick() { ++ticks; }
  void Again() {
    ++ticks;
    CallLater("Again", 0.0f);
  }
};

// Arg 0: components; arg 1: 1 for CallRepeating every frame, 0 for CallLater re-armed.
void DelayedCalls(benchmark::State& state) {
  const int callers = static_cast<int>(state.range(0));
  World world;
  for (int i = 0; i < callers; ++i) {
    auto& repeater = world.CreateObject("Repeater").AddComponent<Repeater>();
    if (state.range(1) != 0)
      repeater.CallRepeating("Tick", 0.0f, static_cast<float>(kFrame));
    else
      repeater.CallLater("Again", 0.0f);
  }
  RunFrames(state, world, callers, "per call");
}
BENCHMARK(DelayedCalls)
    ->ArgsProduct({{1000}, {1, 0}})
    ->ArgNames({"calls", "repeating"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
