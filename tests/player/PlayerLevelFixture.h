#pragma once
// The runner's small level (tests/fixtures/runner), entered as after the splash: the persistent
// root is there before the level loads.
#include <gtest/gtest.h>

#include <memory>

#include "app/Platform.h"
#include "engine/animation/SplineFollower.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "level/GameManager.h"
#include "player/SwipeController.h"
#include "player/ZarqPlayerController.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"

namespace zarq::testing {

// The trail pieces the fixture's runner carries.
inline constexpr std::size_t kTrailPieces = 8;

class PlayerLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = test::FixtureWorld("runner");
    // Colliders join the physics service when they come into the scene.
    if (!world_->FindService<Physics>()) world_->AddService<Physics>();
    ASSERT_NE(world_->service<Resources>().Spawn("ZarqPrefab"), nullptr);
    Frames(1);
    ASSERT_TRUE(world_->service<Scenes>().LoadNow("Level"));
    Frames(1);
    manager_ = world_->FindFirst<GameManager>();
    ASSERT_NE(manager_, nullptr);
    ASSERT_TRUE(manager_->_zarqPlayerController);
  }

  void Frames(int count, double frame = 1.0 / 60.0) { test::RunFrames(*world_, count, frame); }

  Input& input() { return world_->service<Input>(); }
  GameManager& manager() { return *manager_; }
  ZarqPlayerController& player() { return *manager_->_zarqPlayerController; }
  SwipeController& swipe() { return *player().GetComponent<SwipeController>(); }
  SplineFollower& track() { return *player().trackFollower; }
  SceneObject& carrier() { return track().object(); }

  std::unique_ptr<World> world_;
  GameManager* manager_ = nullptr;
};

}  // namespace zarq::testing
