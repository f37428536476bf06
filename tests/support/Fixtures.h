#pragma once
// Worlds on the small content sets under tests/fixtures/, made as the game makes its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Platform.h"
#include "app/Sim.h"
#include "engine/content/Scenes.h"
#include "engine/core/World.h"

namespace zarq::test {

// The folder of one content set: "eventing" is tests/fixtures/eventing.
inline std::filesystem::path FixtureContent(const std::string& set) {
  return std::filesystem::path(ZARQ_TEST_FIXTURES) / set;
}

// A world on that content set, at the sim's fixed clock.
inline std::unique_ptr<World> FixtureWorld(const std::string& set) {
  PlatformOptions options;
  options.content = FixtureContent(set);
  options.clock = kDefaultSimClock;
  return MakeWorld(options);
}

// A world with one scene of the set loaded and run for one frame, so that its components have
// started.
inline std::unique_ptr<World> StartScene(const std::string& set, const std::string& scene) {
  std::unique_ptr<World> world = FixtureWorld(set);
  EXPECT_TRUE(world->service<Scenes>().LoadNow(scene)) << set << ": " << scene;
  world->Step(1.0 / 60.0);
  return world;
}

// A sim run of one scene of the set.
inline SimOptions FixtureSim(const std::string& set, const std::string& scene) {
  SimOptions options;
  options.platform.content = FixtureContent(set);
  options.scene = scene;
  return options;
}

// The object at `path`. A missing one fails the test (the test framework reports the throw)
// rather than handing on a reference to nothing.
inline SceneObject& At(const World& world, const std::string& path) {
  SceneObject* found = world.FindByPath(path);
  if (!found) throw std::runtime_error("no object at " + path);
  return *found;
}

}  // namespace zarq::test
