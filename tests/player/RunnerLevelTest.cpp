// A run through the runner's small level, steered by a swipe: what the runner meets on the
// track (pick-ups, money bundles, the checkpoint, the stage start, the hazard), the stage
// timeline that changes the track speed and the trail spacing, and the layers the pick-ups
// take from the game's layer names.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "camera/CameraFollow.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Layers.h"
#include "engine/platform/Haptics.h"
#include "level/LevelManagerSimple.h"
#include "level/TimeLineEvents.h"
#include "player/DollarChild.h"
#include "player/DollarCollect.h"
#include "tests/player/PlayerLevelFixture.h"
#include "tests/support/Records.h"

namespace zarq::testing {
namespace {

class RunnerLevel : public PlayerLevel {
 protected:
  // The finger goes down at the screen's centre and moves by `travel` pixels, a frame apart.
  void Swipe(float travel) {
    input().PointerDown({540.0f, 400.0f});
    Frames(1);
    input().PointerMove({540.0f + travel, 400.0f});
    Frames(1);
  }
  // Runs until the carrier has passed world z, or gives up after a minute of play.
  void RunTo(float z) {
    for (int i = 0; i < 3600 && carrier().transform().position().z < z; ++i) Frames(1);
  }
  SceneObject& At(const std::string& path) { return test::At(*world_, path); }
  int Plays(const std::string& entry) const {
    return test::PlaysOf(*world_, "Audio/Effects/" + entry);
  }
  float RunnerX() { return player().transform().localPosition.x; }
  int MediumImpacts() const { return test::HapticsOf(*world_, HapticType::MediumImpact); }
  std::string LiveView() { return world_->FindFirst<CameraBrain>()->liveCamera; }
  // Swipes, then runs until the stage's end event has run, or gives up after a minute.
  // Steered left, clear of the stage's hazard, which would smash the runner.
  void RunToTheEndOfTheStage() {
    Swipe(-30.0f);
    for (int i = 0; i < 3600 && !player().gameWillEnd; ++i) Frames(1);
    ASSERT_TRUE(player().gameWillEnd);
  }
};

TEST_F(RunnerLevel, EachDollarTheRunnerTouchesShowsOneMoreTrailPiece) {
  SceneObject& keeper = At("Lv1/ZarqPlayer/Keepers/DollarKeeper");
  // Placed without a collector point, the third dollar takes the runner's keeper.
  EXPECT_EQ(At("Lv1/Stage1/Content/Dollar3").GetComponent<DollarCollect>()->dollarCollectorGO.get(),
            &keeper);
  Swipe(21.0f);
  input().PointerUp({561.0f, 400.0f});
  Swipe(-21.0f);  // back to the centre line, where the dollars are
  input().PointerUp({519.0f, 400.0f});
  RunTo(7.0f);
  EXPECT_TRUE(player().dollarChildObjectsActive.empty());
  RunTo(12.0f);
  ASSERT_EQ(player().dollarChildObjectsActive.size(), 3u);
  EXPECT_EQ(player().activeBodyPartId, 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(At("Lv1/ZarqPlayer/Trail/Dollar" + std::to_string(i)).shownInHierarchy()) << i;
  EXPECT_FALSE(At("Lv1/ZarqPlayer/Trail/Dollar3").shownInHierarchy());
}

TEST_F(RunnerLevel, ASwipeRunsTheRunnerThroughTheFirstStagesPickUps) {
  const std::string content = "Lv1/Stage1/Content/";
  SceneObject& gemCentre = At(content + "GemCentre");
  SceneObject& gemLeft = At(content + "GemLeft");
  SceneObject& key = At(content + "Key1");
  Frames(30);
  EXPECT_FLOAT_EQ(track().position, 0.0f);
  Swipe(-10.0f);  // not yet a swipe
  EXPECT_FALSE(manager()._playerInput);
  Swipe(0.0f);
  input().PointerUp({540.0f, 400.0f});
  Swipe(21.0f);
  EXPECT_TRUE(manager()._playerInput);
  EXPECT_TRUE(track().follow);
  input().PointerUp({561.0f, 400.0f});
  Frames(60);
  // Back to the centre line for the run through the pick-ups.
  Swipe(-21.0f);
  input().PointerUp({519.0f, 400.0f});

  RunTo(15.0f);
  // On the centre line the gem at x -0.5 meets the left collector and the body alike.
  EXPECT_NEAR(RunnerX(), 0.0f, 0.1f);
  EXPECT_EQ(player()._ANIMATOR->state, "Run");
  RunTo(50.0f);
  SceneObject& gemKeeper = At("Lv1/ZarqPlayer/Keepers/GemKeeper");
  EXPECT_EQ(gemCentre.parent(), &gemKeeper);
  EXPECT_EQ(gemLeft.parent(), &gemKeeper);
  EXPECT_EQ(key.parent(), world_->FindByPath("Lv1/ZarqPlayer/Keepers/KeyKeeper"));
  EXPECT_EQ(Plays("Gem"), 2);
  EXPECT_EQ(Plays("Key"), 1);
  EXPECT_EQ(Plays("Dollar"), 3);
  EXPECT_EQ(Plays("Checkpoint"), 1);
  for (const char* name : {"Bundle1", "Bundle2", "Bundle3"})
    EXPECT_EQ(At(content + name).tag, "Untagged") << name;
}

TEST_F(RunnerLevel, TheStageTimelineChangesTheTrackSpeedAndTheTrailSpacingAfterTheFirstSwipe) {
  ZarqPlayerController& p = player();
  for (int i = 0; i < 3; ++i) p.ActivateBodyPart(true);
  ASSERT_EQ(p.dollarChildObjectsActive.size(), 3u);
  auto spacing = [&](std::size_t i) {
    const SplineFollower& ahead =
        *p.dollarChildObjectsActive[i - 1]->GetComponent<SplineFollower>();
    const SplineFollower& piece = *p.dollarChildObjectsActive[i]->GetComponent<SplineFollower>();
    return ahead.distance() - piece.distance();
  };
  // The timeline waits for the first input, then two seconds more.
  Frames(300);
  EXPECT_FLOAT_EQ(track().followSpeed, 8.0f);
  Swipe(30.0f);
  Frames(2 * 60 + 50);
  EXPECT_FLOAT_EQ(track().followSpeed, 8.0f);
  Frames(20);  // one second into the timeline
  EXPECT_FLOAT_EQ(track().followSpeed, 10.0f);
  EXPECT_NEAR(spacing(1), 0.8f, 1e-3f);
  EXPECT_NEAR(spacing(2), 0.8f, 1e-3f);

  Frames(3 * 60 + 10);  // four seconds in: the trail closes up
  for (const Ref<SceneObject>& piece : p.dollarChildObjects)
    EXPECT_FLOAT_EQ(piece->GetComponent<DollarChild>()->offset, 0.5f);
  EXPECT_NEAR(spacing(1), 0.5f, 1e-3f);
  EXPECT_NEAR(spacing(2), 0.5f, 1e-3f);
  // The queue trails the runner, behind the trail's lead.
  const float lead = p.dollarRollEngine->GetComponent<SplineFollower>()->distance();
  EXPECT_NEAR(track().distance() - lead, 1.0f, 1e-3f);
  EXPECT_NEAR(lead - p.dollarChildObjectsActive[0]->GetComponent<SplineFollower>()->distance(),
              0.5f, 1e-3f);

  Frames(6 * 60 + 10);  // ten seconds in: back to the running speed
  EXPECT_FLOAT_EQ(track().followSpeed, 8.0f);
  Frames(600);  // by then every step of the timeline has run, up to the end of the stage
  const TimeLineEvents& timeline = *At("Lv1/Stage1/RunnerEvents").GetComponent<TimeLineEvents>();
  EXPECT_EQ(timeline.currentEventInd, static_cast<int>(timeline.eventingScripts.size()));
}

TEST_F(RunnerLevel, TheSecondStageFliesItsDollarsInAndItsHazardDoesNotStopTheRunWithoutAnEnding) {
  const std::string content = "Lv1/Stage2/Content/";
  SceneObject& autoDollar = At(content + "AutoDollar1");
  SceneObject& hazard = At(content + "Hazard1");
  EXPECT_EQ(hazard.layer, Layers::IndexOf("Obstacle"));
  EXPECT_FALSE(autoDollar.shownInHierarchy());
  Swipe(21.0f);
  input().PointerUp({561.0f, 400.0f});
  RunTo(61.0f);
  EXPECT_EQ(manager()._levelManager->stageIndex, 1);
  EXPECT_TRUE(autoDollar.shownInHierarchy());
  const SceneObject& keeper = At("Lv1/ZarqPlayer/Keepers/DollarKeeper");
  const float apart =
      glm::distance(autoDollar.transform().position(), keeper.transform().position());

  // Steered into the hazard's lane: with no smash ending on the runner yet, it runs on.
  Swipe(120.0f);
  RunTo(95.0f);
  EXPECT_GT(RunnerX(), 1.0f);
  EXPECT_TRUE(track().follow);
  EXPECT_TRUE(player().run);

  // Three seconds after the stage showed them, the automatic dollars close in on the keeper.
  EXPECT_TRUE(autoDollar.GetComponent<DollarCollect>()->fly);
  EXPECT_LT(glm::distance(autoDollar.transform().position(), keeper.transform().position()),
            apart / 3.0f);
}

TEST_F(RunnerLevel, PickUpsAndHazardsTakeTheirLayersFromTheGamesLayerNames) {
  ASSERT_GE(Layers::IndexOf("Collectible"), 8);
  ASSERT_GE(Layers::IndexOf("Obstacle"), 8);
  const std::string content = "Lv1/Stage1/Content/";
  for (const char* name : {"Dollar1", "GemCentre", "Key1", "Bundle1"})
    EXPECT_EQ(At(content + name).layer, Layers::IndexOf("Collectible")) << name;
  EXPECT_EQ(At("Lv1/Stage2/Content/Hazard1").layer, Layers::IndexOf("Obstacle"));
  EXPECT_EQ(player().object().layer, Layers::kDefault);
}

TEST_F(RunnerLevel, TheFollowRigHasTheRunnerFromTheFirstFrame) {
  CameraFollow& rig = *manager()._cameraFollow;
  EXPECT_EQ(rig._player.get(), &player());
  EXPECT_EQ(rig._currentCamSetup.camHeight, rig._defaultCamSetup.camHeight);
  EXPECT_EQ(LiveView(), "GameCam");
}

TEST_F(RunnerLevel, TheStageEndCompletesTheLevelOnceAFifthOfASecondLater) {
  RunToTheEndOfTheStage();
  EXPECT_EQ(MediumImpacts(), 0);
  Frames(11);  // 0.183 s
  EXPECT_EQ(MediumImpacts(), 0);
  Frames(2);
  EXPECT_EQ(MediumImpacts(), 1);
  EXPECT_EQ(manager()._totalCoinCount, 100);  // the configuration's completion grants
  EXPECT_EQ(manager()._totalGemCount, 10);
  Frames(180);
  EXPECT_EQ(MediumImpacts(), 1);
  EXPECT_EQ(LiveView(), "GameCam2X");
}

TEST_F(RunnerLevel, APauseAfterTheStageEndHoldsTheLevelEndUntilTheResume) {
  RunToTheEndOfTheStage();
  Frames(6);
  world_->time().SetTimeScale(0.0f);
  Frames(120);
  EXPECT_EQ(MediumImpacts(), 0);
  world_->time().SetTimeScale(1.0f);
  Frames(4);
  EXPECT_EQ(MediumImpacts(), 0);
  Frames(3);
  EXPECT_EQ(MediumImpacts(), 1);
}

TEST_F(RunnerLevel, TheSlowMotionEventSlowsTheRunForHalfARealSecondWithItsSounds) {
  Swipe(30.0f);
  int slowFrames = 0;
  for (int i = 0; i < 3600 && !player().gameWillEnd; ++i) {
    Frames(1);
    if (world_->time().timeScale() < 1.0f) ++slowFrames;
  }
  EXPECT_NEAR(slowFrames, 30, 1);
  EXPECT_EQ(Plays("SlowMotionIn"), 1);
  EXPECT_EQ(Plays("SlowMotionHit"), 1);
}

}  // namespace
}  // namespace zarq::testing
