// The dollar trail grown from "DollarRoll", the collector puffs of the collect-gold pool and
// the inventory count.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "app/Platform.h"
#include "engine/animation/SplineFollower.h"
#include "engine/input/Input.h"
#include "engine/ui/UIText.h"
#include "level/GameManager.h"
#include "player/ConstantRotation.h"
#include "player/Inventory.h"
#include "player/PlayerColliderChecking.h"
#include "player/SnakeFollow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

struct TrailScene {
  // The fixture gives the trail its "DollarRoll" piece template.
  TrailScene() : world(test::FixtureWorld("runner")) {}
  void Run(int frames) { test::RunFrames(*world, frames); }
  std::unique_ptr<World> world;
};

// A trail leader under test: its holder is turned, so the first piece's rotation shows.
SnakeFollow& AddTrail(TrailScene& scene, int beginSize) {
  SceneObject& holder = scene.world->CreateObject("DollarHolder");
  holder.transform().SetEulerAngles({0, 30, 0});
  SceneObject& leader = scene.world->CreateStagedObject("Leader");
  auto& trail = leader.AddComponent<SnakeFollow>();
  trail.beginSize = beginSize;
  trail.dollarHolder = Ref<SceneObject>(holder);
  scene.world->GoLive(leader);
  return trail;
}

TEST(SnakeFollowTest, StartsWithOnePieceLessThanItsSizeAndTheFirstTakesTheHolderRotation) {
  struct Case {
    int beginSize;
    std::size_t pieces;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 3}};
  for (const Case& c : cases) {
    TrailScene scene;
    SnakeFollow& trail = AddTrail(scene, c.beginSize);
    scene.Run(1);
    EXPECT_TRUE(trail.canMove);
    // With none at the start, the first one added takes the holder's rotation all the same.
    if (c.pieces == 0) trail.AddBodyPart();
    ASSERT_EQ(trail.bodyParts.size(), std::max<std::size_t>(c.pieces, 1)) << c.beginSize;
    for (const Ref<SceneObject>& piece : trail.bodyParts) {
      EXPECT_EQ(piece->parent(), trail.dollarHolder.get());
      EXPECT_TRUE(piece->shownInHierarchy());
      EXPECT_EQ(piece->GetComponentInChildren<ConstantRotation>()->rotationSpeed.x, 180.0f);
    }
    const Quat first = trail.bodyParts.front()->transform().rotation();
    EXPECT_GT(std::abs(glm::dot(first, trail.dollarHolder->transform().rotation())), 0.9999f);
    EXPECT_EQ(trail.bodyParts.front()->GetComponent<SplineFollower>()->position, 0.0f);
  }
}

TEST(SnakeFollowTest, HoldingQGrowsTheTrailByAPieceEachFrame) {
  TrailScene scene;
  SnakeFollow& trail = AddTrail(scene, 1);
  scene.Run(1);
  Input& input = scene.world->service<Input>();
  input.KeyEvent("Q", true);
  scene.Run(4);
  EXPECT_EQ(trail.bodyParts.size(), 4u);
  input.KeyEvent("Q", false);
  scene.Run(4);
  EXPECT_EQ(trail.bodyParts.size(), 4u);
}

TEST(SnakeFollowTest, MovePullsEachPieceTowardTheOneAheadAndDetachDropsTheSecondFromTheList) {
  TrailScene scene;
  SnakeFollow& trail = AddTrail(scene, 4);
  scene.Run(1);
  ASSERT_EQ(trail.bodyParts.size(), 3u);
  // Off the leader's line, so that no two position vectors point in opposite directions.
  trail.object().transform().localPosition = {0, 1, 2};
  for (std::size_t i = 0; i < 3; ++i)
    trail.bodyParts[i]->transform().localPosition = {1, 1, -2.0f * static_cast<float>(i + 1)};
  const Vec3 lastBefore = trail.bodyParts[2]->transform().localPosition;
  const float firstGap =
      glm::distance(trail.bodyParts[0]->transform().localPosition, Vec3(0, 1, 2));

  trail.Move();
  // The last pair is measured after the one ahead has moved and before the last one does.
  EXPECT_NEAR(trail.dis, glm::distance(trail.bodyParts[1]->transform().localPosition, lastBefore),
              1e-4f);
  EXPECT_EQ(trail.curBodyPart.get(), trail.bodyParts[2].get());
  EXPECT_EQ(trail.PrevBodyPart.get(), trail.bodyParts[1].get());
  EXPECT_LT(glm::distance(trail.bodyParts[0]->transform().localPosition, Vec3(0, 1, 2)), firstGap);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_GT(trail.bodyParts[i]->transform().localPosition.z, -2.0f * static_cast<float>(i + 1))
        << i;

  SceneObject* second = trail.bodyParts[1].get();
  trail.DetachBodyPart();
  ASSERT_EQ(trail.bodyParts.size(), 2u);
  EXPECT_NE(trail.bodyParts[1].get(), second);
  EXPECT_TRUE(second->shownInHierarchy());
  trail.DetachBodyPart();
  trail.DetachBodyPart();
  EXPECT_EQ(trail.bodyParts.size(), 1u);
}

TEST(CollectPuffTest, EveryPuffTakesTheNextEffectOfTheCollectGoldPoolAndWraps) {
  TrailScene scene;
  // Staged, the director keeps its pool without starting a level.
  GameManager& director =
      scene.world->CreateStagedObject("GameManager").AddComponent<GameManager>();
  std::vector<SceneObject*> effects;
  for (int i = 0; i < 3; ++i) {
    SceneObject& effect = scene.world->CreateObject("Puff" + std::to_string(i));
    effect.SetShown(false);
    effects.push_back(&effect);
    director._collectGoldFX.emplace_back(&effect);
  }
  SceneObject& collectorObject = scene.world->CreateObject("LeftCollector");
  auto& collector = collectorObject.AddComponent<PlayerColliderChecking>();
  collector._gameManager = Ref<GameManager>(director);
  int& index = director._collectGoldFXIndex;

  collector.GoldPuff(1, 2, 3);
  EXPECT_TRUE(effects[0]->shown());
  EXPECT_LT(glm::distance(effects[0]->transform().position(), Vec3(1, 2.2f, 3)), 1e-5f);
  collector.FruitPuff(0, 0, 0);
  collector.BarbellPuff(0, 0, 0);
  EXPECT_EQ(index, 0) << "wraps after the last effect";
  EXPECT_TRUE(effects[2]->shown());
  effects[0]->SetShown(false);  // it hid itself when played
  collector.WeightPuff(4, 5, 6);
  EXPECT_TRUE(effects[0]->shown());
  EXPECT_LT(glm::distance(effects[0]->transform().position(), Vec3(4, 5.2f, 6)), 1e-5f);
  EXPECT_EQ(index, 1);

  index = 7;  // out of range in the level data: the pool starts over
  collector.GoldPuff(0, 0, 0);
  EXPECT_EQ(index, 1);
  director._collectGoldFX.clear();
  collector.GoldPuff(0, 0, 0);
  EXPECT_EQ(index, 1);
}

TEST(CollectInventoryTest, ShowsItsCountWhenFirstEnabled) {
  TrailScene scene;
  SceneObject& label = scene.world->CreateObject("HexPoints");
  auto& text = label.AddComponent<UIText>();
  SceneObject& staged = scene.world->CreateStagedObject("Inventory");
  auto& inventory = staged.AddComponent<Inventory>();
  inventory.hexPointText = Ref<UIText>(text);
  inventory.hexPointCount = 7;
  scene.world->GoLive(staged);
  scene.Run(1);
  EXPECT_EQ(text.text, "7");
}

}  // namespace
}  // namespace zarq
