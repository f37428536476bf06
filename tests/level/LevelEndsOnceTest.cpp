// A level ends once, whichever ending comes first, and the view switches blend as their
// callers need: the director's and the player's with the level's blend, the stage events'
// with the brain's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "level/EventingScript.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "player/ZarqPlayerController.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/Frames.h"
#include "tests/support/Records.h"

namespace zarq {
namespace {

// Checks two rules that join the director, the player and the stage events. The first runs pairs
// of endings and looks at how many completions, counted as medium impacts, and which side effects
// the pair leaves. The second opens views by different routes and looks at the blend left in the
// camera brain, which a switch either replaces with the level's or leaves alone. Both are tables
// of cases run through one body, and a last test steps the brain to show that the loaded blend is
// really used.
constexpr double kFrame = 1.0 / 60.0;

class LevelEndsOnceTest : public test::DirectorScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDirector("eventing", "LevelEnd"));
    level_ = manager_->_levelManager.get();
    ASSERT_NE(level_, nullptr);
    SceneObject& runner = world_->CreateObject("Runner");
    // The world owns the player component; the fixture and the director just refer to it, so these
    // pointers are good only as long as this world is.
    player_ = &runner.AddComponent<ZarqPlayerController>();
    manager_->_zarqPlayerController = Ref<ZarqPlayerController>(player_);
    player_->Setup();
  }

  int MediumImpacts() const { return test::HapticsOf(*world_, HapticType::MediumImpact); }
  // A cut differs from the level's blend in both style and time, so after this
  // BrainHasTheLevelBlend turns true only if a switch loaded that blend.
  void BrainCuts() { level_->myBrain->defaultBlend = {CameraBlendStyle::Cut, 0.0f, {}}; }
  bool BrainHasTheLevelBlend() const {
    return level_->myBrain->defaultBlend.style == CameraBlendStyle::Linear &&
           level_->myBrain->defaultBlend.time == 1.5f;
  }

  LevelManagerSimple* level_ = nullptr;
  ZarqPlayerController* player_ = nullptr;
};

// The fixture level has one stage, whose own event hides its banner: a completion by the end
// event runs it, one by a stage trigger past the last stage does not.
TEST_F(LevelEndsOnceTest, TheFirstEndingWinsAndLaterOnesDoNothing) {
  enum class Ending { EndEvent, StageTriggerPastTheEnd, Failure, DeveloperKey, InterfaceEnded };
  // completions is the number of medium impacts expected after both endings, and stageEventRan
  // tells whether the banner was hidden.
  struct Case {
    const char* name;
    std::vector<Ending> endings;
    int completions;
    bool stageEventRan;
  };
  // The mixed pairs run in both orders. Each order completes the level once, but the banner
  // differs, which tells which of the two endings did the work.
  const Case cases[] = {
      {"end event twice", {Ending::EndEvent, Ending::EndEvent}, 1, true},
      {"end event, then a stage trigger past the end",
       {Ending::EndEvent, Ending::StageTriggerPastTheEnd},
       1,
       true},
      {"stage trigger past the end, then the end event",
       {Ending::StageTriggerPastTheEnd, Ending::EndEvent},
       1,
       false},
      {"two stage triggers past the end",
       {Ending::StageTriggerPastTheEnd, Ending::StageTriggerPastTheEnd},
       1,
       false},
      {"failure, then the end event", {Ending::Failure, Ending::EndEvent}, 0, false},
      {"failure, then a stage trigger",
       {Ending::Failure, Ending::StageTriggerPastTheEnd},
       0,
       false},
      {"developer key, then the end event", {Ending::DeveloperKey, Ending::EndEvent}, 0, false},
      {"the interface ended it, then the end event",
       {Ending::InterfaceEnded, Ending::EndEvent},
       0,
       false},
  };
  for (const Case& c : cases) {
    // Run again by hand for each row, since an ended level stays ended and impacts would add up.
    // It replaces the world and the pointers into it.
    SetUp();
    for (Ending ending : c.endings) {
      switch (ending) {
        case Ending::EndEvent:
          manager_->StageEndNewAfterTime();
          // 15 frames are 0.25 seconds, enough to pass the 0.2-second delay of the level end.
          test::RunFrames(*world_, 15, kFrame);
          break;
        case Ending::StageTriggerPastTheEnd:
          // The fixture has a single stage, so one call from stage 0 is already past the end.
          manager_->NextStage();
          break;
        case Ending::Failure:
          manager_->LevelFailed(0);
          break;
        case Ending::DeveloperKey:
          // The key is handled during a frame, so it is held for one step and then released,
          // leaving it up for the next ending.
          world_->service<Input>().KeyEvent("J", true);
          world_->Step(kFrame);
          world_->service<Input>().KeyEvent("J", false);
          break;
        case Ending::InterfaceEnded:
          // No method is called: the raised flag alone must keep the following end event from
          // completing the level.
          manager_->levelFinished = true;  // as the interface's level-failed screen does
          break;
      }
    }
    EXPECT_EQ(MediumImpacts(), c.completions) << c.name;
    EXPECT_EQ(!Shown("LvX/Stage1/Banner"), c.stageEventRan) << c.name;
    // Holds for failures and the developer key as well, where no completion was counted.
    EXPECT_TRUE(manager_->levelEnded()) << c.name;
  }
}

TEST_F(LevelEndsOnceTest, ThePlayersSwitchesLoadTheLevelBlendAndTheStageEventsKeepTheBrains) {
  struct Case {
    const char* name;
    std::function<void()> switchView;
    const char* hidden;
    const char* shown;
    bool levelBlend;
  };
  // Builds a switchView that runs one stage event. The setter is captured by value because the
  // parameter is gone by the time the row calls the returned lambda.
  const auto event = [&](void (*set)(Eventing&)) {
    return [this, set] {
      // A new script for each call, so its Eventing carries just the flag that this row sets.
      EventingScript& script = world_->CreateObject("Event").AddComponent<EventingScript>();
      set(script.eventing);
      script.SetupE(manager_);
      script.ExecuteEvents();
    };
  };
  const Case cases[] = {
      {"player's multiplier view", [&] { player_->OpenX1X2Cam(); }, "Game", "X1X2", true},
      {"player's success view", [&] { player_->OpenSuccessCam(); }, "X1X2", "Success", true},
      {"player's failure view", [&] { player_->OpenFailCam(); }, "Game", "Fail", true},
      {"director's success view", [&] { manager_->OpenSuccessCam(); }, "Game", "Success", true},
      {"multiplier start event", event([](Eventing& e) { e.startx1x2Game = true; }), "Game",
       "Success", false},
      {"end-of-stage event", event([](Eventing& e) { e.endStage = true; }), "Game", "Game2X",
       false},
  };
  for (const Case& c : cases) {
    // Sets the row's own two views, so what an earlier row left shown does not decide the result.
    world_->FindByPath(std::string("LvX/Cams/") + c.hidden)->SetShown(true);
    world_->FindByPath(std::string("LvX/Cams/") + c.shown)->SetShown(false);
    BrainCuts();
    c.switchView();
    EXPECT_FALSE(Shown(std::string("LvX/Cams/") + c.hidden)) << c.name;
    EXPECT_TRUE(Shown(std::string("LvX/Cams/") + c.shown)) << c.name;
    // For the two stage events false is expected: the brain must still have the cut set above.
    EXPECT_EQ(BrainHasTheLevelBlend(), c.levelBlend) << c.name;
  }
}

// The cut really takes the level's blend: the next camera phase blends for 1.5 seconds.
TEST_F(LevelEndsOnceTest, AFailureViewBlendsTheLevelsWay) {
  BrainCuts();
  // Gives the brain a live camera first, so that the switch has a view to blend from.
  world_->Step(kFrame);
  player_->OpenFailCam();
  world_->Step(kFrame);
  const CameraBrain& brain = *level_->myBrain;
  // The new view is live as soon as the blend starts. One frame is 1/60 of a second out of 1.5, so
  // the blend is still running, where a cut would already be over.
  EXPECT_EQ(brain.liveCamera, "Fail");
  EXPECT_TRUE(brain.blending);
}

}  // namespace
}  // namespace zarq
