#pragma once
// A world on the small stage-event content set, with one of its scenes loaded and run for
// one frame, so the director has started.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Platform.h"
#include "engine/content/Scenes.h"
#include "level/GameManager.h"

namespace zarq::testing {

inline std::unique_ptr<World> StartEventingScene(const std::string& scene) {
  PlatformOptions options;
  options.content = std::string(ZARQ_TEST_FIXTURES) + "/eventing";
  options.clock = kDefaultSimClock;
  std::unique_ptr<World> world = MakeWorld(options);
  EXPECT_TRUE(world->service<Scenes>().LoadNow(scene)) << scene;
  world->Step(1.0 / 60.0);
  EXPECT_NE(world->FindFirst<GameManager>(), nullptr) << scene;
  return world;
}

}  // namespace zarq::testing
