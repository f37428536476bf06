/*
 * Builds a World and adds the engine's services to it in one fixed sequence, choosing how some of
 * them behave from PlatformOptions. The choices hang on three things: whether there is a data
 * directory, whether a start time is given, and whether the run is headless. Services receive
 * references to the world's log, its time or the resources, so what they refer to is created
 * first.
 */
#include "app/Platform.h"

#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraDirector.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/UserInterface.h"

namespace zarq {

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset. With neither variable usable the path is
  // relative to the working directory: ./.local/share/zarq.
  if (xdg && *xdg) return std::filesystem::path(xdg) / "zarq";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "zarq";
}

std::unique_ptr<World> MakeWorld(const PlatformOptions& options) {
  auto world = std::make_unique<World>(options.seed);
  // This points into the World, which lives on the heap, so it stays valid when the unique_ptr is
  // moved to the caller.
  const Time* time = &world->time();
  Log& log = world->log();
  const bool onDisk = !options.dataDir.empty();
  if (onDisk)
    world->AddService<SettingsStore>(log, options.dataDir / "settings.json", time);
  else
    world->AddService<SettingsStore>(log, time);
  if (options.clock)
    world->AddService<Clock>(*options.clock, time);
  else
    world->AddService<Clock>();
  // The sim's ids come from the seeded source, so that its reports repeat.
  if (options.headless)
    world->AddService<GuidSource>(options.seed);
  else
    world->AddService<GuidSource>();
  // Analytics and notifications get a file only in a run that is not headless and has a data
  // directory; otherwise the path is empty. Settings differ: they use the data directory in a
  // headless run too.
  world->AddService<Analytics>(
      log, time,
      onDisk && !options.headless ? options.dataDir / "analytics.jsonl" : std::filesystem::path());
  world->AddService<Notifications>(log, onDisk && !options.headless
                                            ? options.dataDir / "notifications.json"
                                            : std::filesystem::path());
  world->AddService<QualitySettings>();
  world->AddService<Input>();
  world->AddService<Physics>();
  world->AddService<Screen>(options.screenWidth, options.screenHeight);
  // Resources come before the layer table and Scenes, which both take them.
  Resources& resources = world->AddService<Resources>(*world, options.content);
  Layers::Load(resources, "Config/Layers");
  world->AddService<Scenes>(resources);
  world->AddService<Animation>();
  world->AddService<Audio>(*time);
  world->AddService<Haptics>(*time);
  world->AddService<RenderSettings>();
  world->AddService<CameraDirector>();
  world->AddService<UserInterface>(*world);
  return world;
}

}  // namespace zarq
