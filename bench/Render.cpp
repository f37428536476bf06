// The window's drawing of one frame of the heaviest shipped level (the first runner level,
// under way: its scenery, the runner, zombies and pick-ups) at a phone's 540 x 960 and
// 1080 x 1920: the frame gathered from the world, the 3D scene drawn instanced, the widgets
// drawn, and GL finished. Run under llvmpipe on two cores:
//   taskset -c 0,1 build/release/bench/bench_Render        (DISPLAY set, or none: offscreen)
// Target: 60 frames a second at 1080 x 1920 (16.7 ms a frame); the first frame drawn under
// 300 ms after the program starts (FirstFrame). Beside the time a frame takes, the frame's
// CPU column is the work of every thread of the process, the rasteriser's own included: on a
// shared machine, where two cores are seldom two idle ones, it is the steadier figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/Platform.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "frontend/SceneDrawer.h"
#include "frontend/WidgetDrawer.h"
#include "frontend/Window.h"
#include "shell/GameDatas.h"
#include "shell/ZarqPrefab.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The first runner level of the shipped order (after the four wardrobe levels): the track,
// its scenery, the runner, zombies and pick-ups make it the heaviest to draw.
constexpr int kRunnerLevel = 5;

struct Desktop {
  std::unique_ptr<zarq::SdlSession> sdl;
  std::unique_ptr<zarq::Window> window;
  std::unique_ptr<zarq::World> world;
  std::unique_ptr<zarq::SceneDrawer> scene;
  std::unique_ptr<zarq::WidgetDrawer> widgets;
};

std::unique_ptr<Desktop> Open(int width, int height, benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  auto desktop = std::make_unique<Desktop>();
  desktop->sdl = std::make_unique<zarq::SdlSession>(SDL_INIT_VIDEO);
  std::string error;
  zarq::WindowOptions options;
  options.width = width;
  options.height = height;
  options.vsync = false;  // measure the drawing, not the display's rate
  if (desktop->sdl->ok()) desktop->window = zarq::Window::Open(options, &error);
  if (desktop->window) desktop->scene = zarq::SceneDrawer::Create(&error);
  if (desktop->scene) desktop->widgets = zarq::WidgetDrawer::Create(*desktop->window, &error);
  if (!desktop->widgets) {
    state.SkipWithError(("no window to draw in: " + error).c_str());
    return nullptr;
  }
  zarq::PlatformOptions platform;
  platform.clock = zarq::kDefaultSimClock;
  const zarq::PixelSize drawable = desktop->window->drawableSize();
  platform.screenWidth = drawable.width;
  platform.screenHeight = drawable.height;
  desktop->world = zarq::MakeWorld(platform);
  zarq::World& world = *desktop->world;
  world.service<zarq::Resources>().Spawn("ZarqPrefab");
  world.Step(kFrame);
  if (auto* root = world.FindFirst<zarq::ZarqPrefab>(); root && root->gameData) {
    root->gameData->levelInd = kRunnerLevel;
    root->gameData->randomizeLevel = false;
  }
  world.service<zarq::Scenes>().LoadNow("Level");
  world.Step(kFrame);
  // A swipe starts the run; three seconds on, the runner is among the track's pick-ups and
  // zombies with the scenery around.
  zarq::Input& input = world.service<zarq::Input>();
  input.PointerDown({540.0f, 600.0f});
  world.Step(kFrame);
  input.PointerMove({600.0f, 600.0f});
  world.Step(kFrame);
  input.PointerUp({600.0f, 600.0f});
  for (int frame = 0; frame < 180; ++frame) world.Step(kFrame);
  return desktop;
}

void DrawOnce(Desktop& desktop) {
  const zarq::PixelSize drawable = desktop.window->drawableSize();
  const zarq::SceneFrame frame = zarq::CollectScene(
      *desktop.world, static_cast<float>(drawable.width) / static_cast<float>(drawable.height));
  desktop.scene->Draw(frame, drawable);
  desktop.widgets->Draw(*desktop.world, frame, *desktop.window, static_cast<float>(kFrame));
  glFinish();
}

void BM_RenderFrame(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  std::unique_ptr<Desktop> desktop = Open(width, height, state);
  if (!desktop) return;
  DrawOnce(*desktop);  // shaders and buffers warm
  std::size_t instances = 0;
  for (auto _ : state) {
    DrawOnce(*desktop);
    state.PauseTiming();
    desktop->window->Present();
    state.ResumeTiming();
  }
  instances = zarq::CollectScene(*desktop->world, 1.0f).instanceCount();
  state.counters["instances"] = static_cast<double>(instances);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// From nothing to the first frame of the splash on the screen, as `zarq play` starts.
void BM_FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    zarq::SdlSession sdl(SDL_INIT_VIDEO);
    std::string error;
    zarq::WindowOptions options;
    options.vsync = false;
    std::unique_ptr<zarq::Window> window = sdl.ok() ? zarq::Window::Open(options, &error) : nullptr;
    std::unique_ptr<zarq::SceneDrawer> scene = window ? zarq::SceneDrawer::Create(&error) : nullptr;
    std::unique_ptr<zarq::WidgetDrawer> widgets =
        scene ? zarq::WidgetDrawer::Create(*window, &error) : nullptr;
    if (!widgets) {
      state.SkipWithError(("no window to draw in: " + error).c_str());
      return;
    }
    zarq::PlatformOptions platform;
    platform.clock = zarq::kDefaultSimClock;
    std::unique_ptr<zarq::World> world = zarq::MakeWorld(platform);
    world->service<zarq::Scenes>().LoadNow("Splash");
    world->Step(kFrame);
    Desktop desktop{nullptr, std::move(window), std::move(world), std::move(scene),
                    std::move(widgets)};
    DrawOnce(desktop);
    desktop.window->Present();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    desktop.widgets.reset();
    desktop.scene.reset();
    desktop.window.reset();
  }
}
BENCHMARK(BM_FirstFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
