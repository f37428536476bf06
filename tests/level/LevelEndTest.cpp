// The level's end and what surrounds it: the currency totals, the effect pools, the delayed
// level end that acts once, the stage music, the thunder, and the view switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "camera/CameraSmoothFollowZarq.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Light.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/Frames.h"
#include "tests/support/Records.h"

namespace zarq {
namespace {

// Calls the director's methods directly on a one-level scene and then steps the world, so that
// routines waiting on game time can move on. Results are read back from the director's public
// counters, from which objects are shown, and from the recorded haptic requests and clip plays. A
// completed level asks for one medium impact, so counting those counts completions. Delays are
// checked from both sides, once just before they are due and once just after.
constexpr double kFrame = 1.0 / 60.0;

class LevelEndTest : public test::DirectorScene {
 protected:
  void SetUp() override {
    // A fatal failure inside a called function returns from that function alone. The wrapper stops
    // SetUp here too, before manager_ is used below.
    ASSERT_NO_FATAL_FAILURE(StartDirector("eventing", "LevelEnd"));
    level_ = manager_->_levelManager.get();
    ASSERT_NE(level_, nullptr);
  }

  // Time moves in whole frames, so checks keep a margin around a due time, such as 0.15 and 0.25
  // seconds for a delay of 0.2.
  void Run(double seconds) { test::RunSeconds(*world_, seconds, kFrame); }
  int MediumImpacts() const { return test::HapticsOf(*world_, HapticType::MediumImpact); }
  int Plays(const std::string& clip) const { return test::PlaysOf(*world_, clip); }

  LevelManagerSimple* level_ = nullptr;
};

TEST_F(LevelEndTest, TotalsAddTheCompletionGrantsToEverythingElse) {
  manager_->UpdateLevelCompletedCoinCount();
  // Nothing has been collected yet, so the totals equal the level's own grants.
  EXPECT_EQ(manager_->_totalCoinCount, 50);
  EXPECT_EQ(manager_->_totalGemCount, 3);

  // The sources are distinct powers of two, so one left out or counted twice changes the total by
  // its own amount: 50 + 1 + 2 + 4 + 8 = 65 coins and 3 + 1 + 2 + 4 = 10 gems.
  manager_->_targetKilledCoinCount = 1;
  manager_->_collectedCoinCount = 2;
  manager_->_videoBonusCoinCount = 4;
  manager_->_levelFailedCoinCount = 8;
  manager_->_collectedGemCount = 1;
  manager_->_videoBonusGemCount = 2;
  manager_->_levelFailedGemCount = 4;
  manager_->UpdateCoinCount();
  manager_->UpdateGemCount();
  EXPECT_EQ(manager_->_totalCoinCount, 65);
  EXPECT_EQ(manager_->_totalGemCount, 10);
}

TEST_F(LevelEndTest, TheLevelEndsAFifthOfASecondLaterAndOnlyOnce) {
  ASSERT_TRUE(Shown("LvX/Stage1/Banner"));
  manager_->StageEndNewAfterTime();
  Run(0.15);
  EXPECT_EQ(MediumImpacts(), 0);
  Run(0.1);
  EXPECT_EQ(MediumImpacts(), 1);
  EXPECT_FALSE(Shown("LvX/Stage1/Banner"));  // the stage's own event ran first
  EXPECT_EQ(manager_->_totalGemCount, 3);

  // The multiplier run and a stage event may both ask; the level is not completed again.
  manager_->_levelCompletedGemCount = 0;
  manager_->StageEndNewAfterTime();
  manager_->StageEndNew();
  Run(0.5);
  EXPECT_EQ(MediumImpacts(), 1);
  // Zeroed after the first completion; a second one would have filled in the grant of 3 again.
  EXPECT_EQ(manager_->_levelCompletedGemCount, 0);
}

TEST_F(LevelEndTest, APausedGameEndsTheLevelOnlyAfterTheResume) {
  manager_->StageEndNewAfterTime();
  world_->time().SetTimeScale(0.0f);
  // Frames go by but game time stands still at scale 0, so the delay does not run down.
  Run(3.0);
  EXPECT_EQ(MediumImpacts(), 0);
  world_->time().SetTimeScale(1.0f);
  // The delay still needs its full 0.2 seconds of game time: 0.15 after the resume is too early
  // despite the three paused seconds.
  Run(0.15);
  EXPECT_EQ(MediumImpacts(), 0);
  Run(0.1);
  EXPECT_EQ(MediumImpacts(), 1);
}

TEST_F(LevelEndTest, ConfettiCyclesThroughItsFivePiecesAboveThePoint) {
  ASSERT_EQ(manager_->_finishConfettiFX.size(), 5u);
  SceneObject& first = *manager_->_finishConfettiFX[0];
  for (int call = 1; call <= 5; ++call) manager_->PlayFinishConfettiFX(Vec3(1.0f, 2.0f, 3.0f));
  // The index moves 1, 2, 3, 4 and wraps to 0 on the fifth call.
  EXPECT_EQ(manager_->_finishConfettiFXIndex, 0);
  EXPECT_TRUE(first.shown());
  // Moved away so that the position read after the sixth call can only come from that call.
  first.transform().SetPosition(Vec3(0.0f));
  manager_->PlayFinishConfettiFX(Vec3(4.0f, 5.0f, 6.0f));  // the sixth reuses the first
  EXPECT_EQ(manager_->_finishConfettiFXIndex, 1);
  const Vec3 at = first.transform().position();
  EXPECT_FLOAT_EQ(at.x, 4.0f);
  // The piece is placed 0.2 above the given point: 5.0 becomes 5.2.
  EXPECT_FLOAT_EQ(at.y, 5.2f);
  EXPECT_FLOAT_EQ(at.z, 6.0f);
}

TEST_F(LevelEndTest, JewelEffectsFollowTheColourAndAnUnknownOneShowsNothing) {
  manager_->jewelColorId = 3;
  manager_->JewelCollectedFX(Vec3(0.0f));
  for (const char* path : {"Pools/Red/Red0", "Pools/Green/Green0", "Pools/Blue/Blue0"})
    EXPECT_FALSE(Shown(path)) << path;
  // The indexes start at 0, so a sum of 0 shows that no pool moved on for the unknown colour.
  EXPECT_EQ(manager_->_jewelCollectedFX_RedIndex + manager_->_jewelCollectedFX_GreenIndex +
                manager_->_jewelCollectedFX_BlueIndex,
            0);

  manager_->jewelColorId = 0;
  manager_->JewelCollectedFX(Vec3(0.0f));
  EXPECT_TRUE(Shown("Pools/Red/Red0"));
  EXPECT_EQ(manager_->_jewelCollectedFX_RedIndex, 1);
  manager_->jewelColorId = 2;
  manager_->JewelCollectedFX(Vec3(0.0f));
  EXPECT_TRUE(Shown("Pools/Blue/Blue0"));
  EXPECT_EQ(manager_->_jewelCollectedFX_BlueIndex, 0);  // a pool of one wraps at once
  EXPECT_FALSE(Shown("Pools/Green/Green0"));
}

TEST_F(LevelEndTest, TheStageMusicStartsOnce) {
  manager_->StartMusic();
  manager_->StartMusic();
  EXPECT_TRUE(manager_->musicStart);
  // The flag would read the same after one call or two; the play count is what shows that the
  // second call started nothing.
  EXPECT_EQ(Plays("Clips/VoiceEnd"), 1);  // the track of the stage's music type 1
}

TEST_F(LevelEndTest, ThunderFlashesTheSunThenRumbles) {
  Light& sun = *manager_->sun;
  manager_->StartRoutine(manager_->Thunder());
  std::vector<float> intensities;
  for (double t = 0.0; t < 2.6; t += kFrame) {
    world_->Step(kFrame);
    // Keeps changes only, not one value per frame. The first entry must be 100, so the first flash
    // has to be visible at the end of the first frame.
    if (intensities.empty() || intensities.back() != sun.intensity)
      intensities.push_back(sun.intensity);
  }
  // Between one and three flashes of 100, each back to 1.5, and the thunder after them.
  ASSERT_GE(intensities.size(), 2u);
  EXPECT_LE(intensities.size(), 7u);
  for (std::size_t i = 0; i < intensities.size(); ++i)
    EXPECT_EQ(intensities[i], i % 2 == 0 ? 100.0f : 1.5f) << i;
  // Each flash adds two entries, 100 and 1.5, so three flashes give six. An even count means the
  // sun is back at its resting value when the recording ends.
  EXPECT_EQ(intensities.size() % 2, 0u);
  EXPECT_EQ(Plays("Clips/Own"), 1);
  // About 14.6 seconds have passed by the end of this run, still short of the 15-second minimum.
  Run(12.0);  // the next storm is at least 15 seconds away
  EXPECT_EQ(Plays("Clips/Own"), 1);
  // This reaches about 29.6 seconds: late enough for a second storm after the longest wait, and
  // too early for a third, which needs two waits of at least 15.
  Run(15.0);  // and at most 22 seconds and its flashes
  EXPECT_EQ(Plays("Clips/Own"), 2);
}

TEST_F(LevelEndTest, FixedSwitchesHideOneViewAndShowAnotherWithTheLevelBlend) {
  struct Case {
    void (GameManager::*open)();
    const char* hidden;
    const char* shown;
  };
  // The last row starts from Game2X because OpenGameCam is the way back from that view.
  const Case cases[] = {{&GameManager::OpenSuccessCam, "Game", "Success"},
                        {&GameManager::OpenFailCam, "Game", "Fail"},
                        {&GameManager::Open2XCam, "Game", "Game2X"},
                        {&GameManager::OpenGameCam, "Game2X", "Game"}};
  GameManager& manager = *manager_;
  for (const Case& c : cases) {
    // Rows share one scene, so each puts its two views in their starting state first.
    Object(std::string("LvX/Cams/") + c.hidden).SetShown(true);
    Object(std::string("LvX/Cams/") + c.shown).SetShown(false);
    // Starts from a cut, so the linear 1.5-second blend found afterwards must have been set by the
    // switch.
    level_->myBrain->defaultBlend = CameraBlendDefinition{CameraBlendStyle::Cut, 0.0f, {}};
    (manager.*c.open)();
    EXPECT_FALSE(Shown(std::string("LvX/Cams/") + c.hidden)) << c.shown;
    EXPECT_TRUE(Shown(std::string("LvX/Cams/") + c.shown)) << c.shown;
    EXPECT_EQ(level_->myBrain->defaultBlend.style, CameraBlendStyle::Linear) << c.shown;
    EXPECT_EQ(level_->myBrain->defaultBlend.time, 1.5f) << c.shown;
  }
}

TEST_F(LevelEndTest, AShelfViewReplacesTheBaseViewUntilReturned) {
  manager_->OpenShelfCam();
  // changeCam records the view that was opened, here the success camera; the return below hides
  // that one and shows the base view again.
  EXPECT_EQ(level_->changeCam.get(), level_->onSuccessCam.get());
  EXPECT_FALSE(Shown("LvX/Cams/Base"));
  EXPECT_TRUE(Shown("LvX/Cams/Success"));
  manager_->ReturnGameCam();
  EXPECT_FALSE(Shown("LvX/Cams/Success"));
  EXPECT_TRUE(Shown("LvX/Cams/Base"));

  // A second shelf view without returning first leaves the first one shown too.
  manager_->OpenShelf2Cam();
  manager_->OpenShelfCam();
  EXPECT_TRUE(Shown("LvX/Cams/Shelf"));
  EXPECT_TRUE(Shown("LvX/Cams/Success"));
}

TEST_F(LevelEndTest, ZoomOutShowsTheSuccessViewThenConfetti) {
  manager_->StageEndZoomCameraOut();
  // The view changes at once, while the confetti waits about 1.5 seconds: still hidden at 1.45,
  // shown at 1.55.
  EXPECT_TRUE(Shown("LvX/Cams/Success"));
  EXPECT_FALSE(Shown("LvX/Cams/Game"));
  SceneObject& confetti = *manager_->_finishConfettiFX[0];
  Run(1.45);
  EXPECT_FALSE(confetti.shown());
  Run(0.1);
  ASSERT_TRUE(confetti.shown());
  const Vec3 at = confetti.transform().position();
  // This is the 0.2 lift that PlayFinishConfettiFX adds, so the point it was given lies at height
  // 0.
  EXPECT_FLOAT_EQ(at.y, 0.2f);
  EXPECT_FLOAT_EQ(at.z, -20.0f);
}

TEST_F(LevelEndTest, SmoothFollowGoalsForTheFinalShots) {
  CameraSmoothFollowZarq& camera = *manager_->cameraSmoothFollowZarq;
  manager_->OpenFinalCamera();
  EXPECT_EQ(camera.movementTime, 1.0f);
  EXPECT_EQ(camera.rotationSpeed, 0.8f);
  EXPECT_EQ(camera.target.get(), &Object("LvX/Final"));
  manager_->OpenHairCutCameraOpponentWin();
  EXPECT_EQ(camera.movementTime, 1.2f);
  EXPECT_EQ(camera.rotationSpeed, 1.3f);

  manager_->StartRoutine(manager_->TurnToNormalCameraIE());
  // The target changes between 0.75 and 0.85 seconds after the routine starts; until then the
  // camera keeps the final shot's target.
  Run(0.75);
  EXPECT_EQ(camera.target.get(), &Object("LvX/Final"));
  Run(0.1);
  EXPECT_EQ(camera.target.get(), &Object("LvX/Normal"));
  EXPECT_EQ(camera.movementTime, 0.55f);
}

}  // namespace
}  // namespace zarq
