#include "app/Platform.h"

#include <cstdlib>

#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"

namespace zarq {

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "zarq";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "zarq";
}

std::unique_ptr<World> MakeWorld(const PlatformOptions& options) {
  auto world = std::make_unique<World>(options.seed);
  world->AddService<Input>();
  world->AddService<Screen>(options.screenWidth, options.screenHeight);
  Resources& resources = world->AddService<Resources>(*world, options.content);
  world->AddService<Scenes>(resources);
  world->AddService<Animation>();
  return world;
}

}  // namespace zarq
