#pragma once
// A test on one scene of a fixture set whose level director has started.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level/GameManager.h"
#include "tests/support/Fixtures.h"

namespace zarq::test {

class DirectorScene : public ::testing::Test {
 protected:
  // Loads the scene, runs its first frame and finds the director; a test fails without one
  // (call it inside ASSERT_NO_FATAL_FAILURE, so that SetUp stops there).
  void StartDirector(const std::string& set, const std::string& scene) {
    world_ = StartScene(set, scene);
    manager_ = world_->FindFirst<GameManager>();
    ASSERT_NE(manager_, nullptr) << set << ": " << scene;
  }

  SceneObject& Object(const std::string& path) const { return At(*world_, path); }
  bool Shown(const std::string& path) const { return Object(path).shownInHierarchy(); }

  std::unique_ptr<World> world_;
  GameManager* manager_ = nullptr;
};

}  // namespace zarq::test
