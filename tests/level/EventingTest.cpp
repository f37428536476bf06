// Stage events on a small level: what each switched-on action does, the order the actions
// run in, the timeline that runs its children once, and the timed companions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraShake.h"
#include "engine/content/Resources.h"
#include "engine/platform/Haptics.h"
#include "level/ActivateObject.h"
#include "level/DeactivateMe.h"
#include "level/EventingScript.h"
#include "level/GameManager.h"
#include "level/ObjectActivatorWithTimer.h"
#include "level/TimeLineEvents.h"
#include "player/SliderManager.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/LogText.h"

namespace zarq {
namespace {

// The frame counts in the timing tests rest on this step: 30 frames make 0.5 s and 120 make 2 s.
constexpr double kFrame = 1.0 / 60.0;

// Most tests run a named event script of the loaded scene and compare what it left in the log, the
// sound list, the haptic requests and the shown objects. The sound and haptic lists are compared
// only from where they stood once the scene had started.
class EventingTest : public test::DirectorScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDirector("eventing", "Eventing"));
    world_->log().Clear();
    // Taken after the start, so that sounds and haptics of the start itself are not counted
    // against the event under test. The log is cleared for the same reason.
    startSounds_ = world_->service<Audio>().sounds().size();
    startHaptics_ = world_->service<zarq::Haptics>().requests().size();
  }

  // Returns the scene's own script, so a test that changes its eventing changes what the next
  // ExecuteEvents does.
  EventingScript& Script(const std::string& name) const {
    return *Object("LvE/Stage1/Events/" + name).GetComponent<EventingScript>();
  }

  std::vector<std::string> Lines() const { return test::LogLines(world_->log()); }
  // The clips played and stopped since the scene started, "+clip" and "-clip".
  std::vector<std::string> Sounds() const {
    std::vector<std::string> sounds;
    const auto& all = world_->service<Audio>().sounds();
    // Begins at the stored size, which is the index of the first sound after the start. Events
    // that are neither a play nor a stop are left out.
    for (std::size_t i = startSounds_; i < all.size(); ++i) {
      if (all[i].kind == SoundEvent::Kind::Play) sounds.push_back("+" + all[i].clip);
      if (all[i].kind == SoundEvent::Kind::Stop) sounds.push_back("-" + all[i].clip);
    }
    return sounds;
  }
  std::vector<HapticRequest> HapticRequests() const {
    const auto& all = world_->service<zarq::Haptics>().requests();
    // Returns a copy, so a list taken earlier does not grow when further requests come in.
    return {all.begin() + static_cast<long>(startHaptics_), all.end()};
  }
  bool Following(const std::string& path) const {
    return Object(path).GetComponent<SplineFollower>()->follow;
  }

  // List sizes at the end of SetUp, used as the index of the first new entry.
  std::size_t startSounds_ = 0;
  std::size_t startHaptics_ = 0;
};

TEST_F(EventingTest, SlideEndsBeforeTheStageEnds) {
  ASSERT_FALSE(Shown("LvE/Cams/Game2X"));
  Script("SlideAndStageEnd").ExecuteEvents();

  // The level's resource number, entry 1 of the order [7, 3], closes the sequence.
  EXPECT_EQ(Lines(), std::vector<std::string>({"EndSliding", "7"}));
  const auto haptics = HapticRequests();
  ASSERT_EQ(haptics.size(), 1u);
  // The single request is the stop of the continuous buzz, so ending the stage adds no haptic of
  // its own here.
  EXPECT_EQ(haptics[0].kind, HapticRequest::Kind::StopContinuous);
  EXPECT_EQ(Sounds(), std::vector<std::string>({"+Clips/VoiceEnd"}));
  // The stage end also swaps the running view for the Game2X one and stops the two followers from
  // moving along their splines.
  EXPECT_FALSE(Shown("LvE/Cams/Game"));
  EXPECT_TRUE(Shown("LvE/Cams/Game2X"));
  EXPECT_FALSE(Following("LvE/FollowCam"));
  EXPECT_FALSE(Following("LvE/FollowText"));
}

TEST_F(EventingTest, TheZipLineParticlesShowForTheSlide) {
  SliderManager& zip = *Object("LvE/Zip").GetComponent<SliderManager>();
  Script("SlideStart").ExecuteEvents();
  EXPECT_TRUE(Shown("LvE/Zip/Particles"));
  EXPECT_TRUE(zip.isSliding);  // the start leaves the crane to the zip line
  Script("SlideAndStageEnd").ExecuteEvents();
  EXPECT_FALSE(Shown("LvE/Zip/Particles"));
  EXPECT_FALSE(zip.isSliding);
}

TEST_F(EventingTest, AShakeOnTheEventShakesTheCameraAsLongAsItIsStrong) {
  CameraShake& camera = *Object("Camera").GetComponent<CameraShake>();
  Script("Quake").ExecuteEvents();
  EXPECT_TRUE(camera.isShaking());
  // One strength of 0.4 gives both the intensity and the length in seconds.
  EXPECT_FLOAT_EQ(camera.intensity, 0.4f);
  EXPECT_FLOAT_EQ(camera.duration, 0.4f);
  EXPECT_FALSE(camera.vertical);
}

TEST_F(EventingTest, ManySwitchesRunInTheirFixedOrder) {
  // A reference, not a copy: the switches are added to whatever Reveal already has set in the
  // scene, which includes its haptic and its own sound.
  Eventing& all = Script("Reveal").eventing;
  // The order of these assignments has no effect on the run. endStage is named first, yet its log
  // line, "7", comes last.
  all.endStage = all.endSlidingFinish = all.endSliding = all.startSlidingFinish = true;
  all.releaseX1X2Arrow = all.startx1x2Game = all.startSliding = true;
  all.stopWalkingOnBridge = all.startWalkingOnBridge = true;
  all.slowMotionEffect = 0.5f;
  // A count that the stage actions must carry over into _taptapCountFinish, checked at the end.
  manager_->_taptapCount = 12;
  Script("Reveal").ExecuteEvents();

  EXPECT_EQ(Lines(), std::vector<std::string>({"StartWalkingOnBridge", "Stop Walking On Bridge",
                                               "Start Sliding", "Start X1X2", "Release X1X2Arrow",
                                               "Start Sliding Finish", "EndSliding",
                                               "EndSlidingFinish", "7"}));
  // Turns each request into a short word for comparison. An intensity of 0.3 prints as "0.300000",
  // and its first three characters give "on 0.3".
  std::vector<std::string> haptics;
  for (const HapticRequest& request : HapticRequests())
    haptics.push_back(request.kind == HapticRequest::Kind::Continuous
                          ? "on " + std::to_string(request.intensity).substr(0, 3)
                      : request.kind == HapticRequest::Kind::StopContinuous ? "off"
                                                                            : "tap");
  // This follows the log order: the walk starts and stops, the slide and its finish each start a
  // buzz of 0.4, their two ends each stop it, and the tap is the script's own impact.
  EXPECT_EQ(haptics,
            std::vector<std::string>({"on 0.3", "off", "on 0.4", "on 0.4", "off", "off", "tap"}));
  // The slide loop starts twice and ends with the rest; slow motion, then the script's own
  // sound, come last. The voice line of the slide start is still talking at its end.
  const auto sounds = Sounds();
  // The position of a sound's first entry. For a sound that is not in the list it gives the list's
  // size, which is later than every real entry.
  const auto at = [&](const std::string& sound) {
    return std::find(sounds.begin(), sounds.end(), sound) - sounds.begin();
  };
  // Once for the slide start and once for the start of its finish, while the voice line is played
  // for only one of them.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "+Clips/Slide"), 2);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "+Clips/VoiceStart"), 1);
  EXPECT_LT(at("-Clips/Slide"), at("+Clips/SlowIn"));
  EXPECT_EQ(std::vector<std::string>(sounds.end() - 3, sounds.end()),
            std::vector<std::string>({"+Clips/SlowIn", "+Clips/SlowHit", "+Clips/Own"}));
  // The release runs after the multiplier start, and none of the later actions puts the section
  // back.
  EXPECT_EQ(manager_->_gameSection, GameSection::ArrowReleased);
  EXPECT_EQ(manager_->_taptapCountFinish, 12);
  EXPECT_TRUE(Shown("LvE/Cams/Success"));
}

TEST_F(EventingTest, SlowMotionOnlyForAPositiveLength) {
  // Set by hand as a marker: a run without slow motion must leave it alone, and a run with it must
  // clear it.
  manager_->_thereIsNoise = true;
  Script("NoSlowMotion").ExecuteEvents();
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(manager_->_thereIsNoise);

  Script("SlowMotion").ExecuteEvents();
  EXPECT_EQ(Sounds(), std::vector<std::string>({"+Clips/SlowIn", "+Clips/SlowHit"}));
  EXPECT_FALSE(manager_->_thereIsNoise);
}

TEST_F(EventingTest, ShownObjectsWaitHiddenForTheirEvent) {
  // Placed shown in the level; hidden from the level start on.
  EXPECT_FALSE(Shown("LvE/Stage1/Content/Gate"));
  // The wall is the opposite case: it stays visible until the event hides it.
  EXPECT_TRUE(Shown("LvE/Stage1/Content/Wall"));

  Script("Reveal").ExecuteEvents();
  EXPECT_TRUE(Shown("LvE/Stage1/Content/Gate"));
  EXPECT_FALSE(Shown("LvE/Stage1/Content/Wall"));
  EXPECT_TRUE(Object("LvE/Stage1/Content/Door").GetComponent<Animator>()->GetBool("Open"));
  EXPECT_FLOAT_EQ(Object("LvE/Stage1/Content/Crowd").GetComponent<Animator>()->speed, 0.25f);
  const auto haptics = HapticRequests();
  ASSERT_EQ(haptics.size(), 1u);
  EXPECT_EQ(haptics[0].type, HapticType::HeavyImpact);
  EXPECT_EQ(Sounds(), std::vector<std::string>({"+Clips/Own"}));

  // Nothing is remembered: a second run does it all again.
  Script("Reveal").ExecuteEvents();
  // One impact from the first run and one from the second.
  EXPECT_EQ(HapticRequests().size(), 2u);
}

TEST_F(EventingTest, TimelineRunsEachChildOnceThenStops) {
  auto& timeline = *Object("LvE/Stage1/Timeline").GetComponent<TimeLineEvents>();
  // An assertion rather than an expectation, because the entries are indexed right after it.
  ASSERT_EQ(timeline.eventingScripts.size(), 3u);
  // The child without a script keeps an empty place in the list, so the indexes still match the
  // order of the children.
  EXPECT_FALSE(timeline.eventingScripts[1]);

  timeline.ExecuteNextEvent();
  EXPECT_FALSE(Shown("LvE/Stage1/Markers/A"));
  EXPECT_TRUE(Shown("LvE/Stage1/Markers/C"));
  timeline.ExecuteNextEvent();  // the child without a script: told, and passed over
  ASSERT_EQ(Lines().size(), 1u);
  // The line holds the timeline's path, so the object with the missing script can be found from
  // the log.
  EXPECT_NE(Lines()[0].find("LvE/Stage1/Timeline"), std::string::npos);
  timeline.ExecuteNextEvent();
  EXPECT_FALSE(Shown("LvE/Stage1/Markers/C"));
  // The empty step counts as well: three calls move the index from 0 to 3, the size of the list.
  EXPECT_EQ(timeline.currentEventInd, 3);

  // The earlier steps hid both markers. Shown again, they would reveal a call past the end that
  // ran a step once more.
  Object("LvE/Stage1/Markers/A").SetShown(true);
  Object("LvE/Stage1/Markers/C").SetShown(true);
  timeline.ExecuteNextEvent();
  EXPECT_EQ(timeline.currentEventInd, 3);
  EXPECT_TRUE(Shown("LvE/Stage1/Markers/A"));
  EXPECT_TRUE(Shown("LvE/Stage1/Markers/C"));
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(EventingTest, TimedAnimationWaitsForTheFirstInput) {
  SceneObject& flag = world_->CreateObject("Flag");
  Animator& animator = flag.AddComponent<Animator>();
  auto& timer = flag.AddComponent<ObjectActivatorWithTimer>();
  timer.activationSecond = 2;
  world_->Step(kFrame);
  // The timer holds the animation still by setting its speed to 0 until the time has come.
  EXPECT_EQ(animator.speed, 0.0f);

  // 200 frames are about 3.3 s, longer than the 2 s wait, so only the missing input can be holding
  // it back.
  for (int i = 0; i < 200; ++i) world_->Step(kFrame);
  EXPECT_EQ(animator.speed, 0.0f);  // no input yet

  manager_->_playerInput = true;
  int frames = 0;
  // The limit of 1000 frames ends the loop if the animation never starts; the frame count below
  // then fails the test.
  while (animator.speed == 0.0f && frames < 1000) {
    world_->Step(kFrame);
    ++frames;
  }
  // 120 frames make exactly 2 seconds: it runs on the first frame past them.
  EXPECT_EQ(frames, 121);
  EXPECT_TRUE(timer.activated);
  EXPECT_EQ(timer.timer, 0.0f);

  // A speed the timer would overwrite if it ran a second time.
  animator.speed = 0.5f;
  world_->Step(kFrame);
  EXPECT_EQ(animator.speed, 0.5f);  // once only
}

TEST_F(EventingTest, TimedAnimationNeverRunsAfterTheLevelEnds) {
  SceneObject& flag = world_->CreateObject("Flag");
  Animator& animator = flag.AddComponent<Animator>();
  auto& timer = flag.AddComponent<ObjectActivatorWithTimer>();
  timer.activationSecond = 1;
  manager_->_playerInput = true;
  // Half of the 1 s wait, so the timer is already counting when the level ends.
  for (int i = 0; i < 30; ++i) world_->Step(kFrame);
  manager_->levelFinished = true;
  // Kept to show that the count itself stops, not only the start of the animation. The 200 frames
  // that follow would otherwise carry it far past 1 s.
  const float counted = timer.timer;
  for (int i = 0; i < 200; ++i) world_->Step(kFrame);
  EXPECT_EQ(animator.speed, 0.0f);
  EXPECT_FALSE(timer.activated);
  EXPECT_EQ(timer.timer, counted);
}

TEST_F(EventingTest, ActivateObjectAndDeactivateMe) {
  // Built staged so that its object list and animator are filled in before it goes live, because
  // the listed objects are hidden at that moment.
  SceneObject& staged = world_->CreateStagedObject("Reveal");
  SceneObject& prize = world_->CreateStagedObject("Prize", &staged);
  auto& activate = staged.AddComponent<ActivateObject>();
  Animator& animator = staged.AddComponent<Animator>();
  activate.objects = {Ref<SceneObject>(prize)};
  activate.animator = Ref<Animator>(animator);
  world_->GoLive(staged);
  EXPECT_FALSE(prize.shown());
  activate.ActivateObjects();
  // Checks the parents too, so the prize is really visible and not just marked as shown under a
  // hidden object.
  EXPECT_TRUE(prize.shownInHierarchy());
  EXPECT_TRUE(animator.GetBool("anim"));

  SceneObject& body = world_->CreateObject("Body");
  body.AddComponent<DeactivateMe>().DeactivateMeProc(0.5f);
  // 0.5 s is 30 frames: the body is still shown after 29 and hidden by the next one.
  for (int i = 0; i < 29; ++i) world_->Step(kFrame);
  EXPECT_TRUE(body.shown());
  world_->Step(kFrame);
  EXPECT_FALSE(body.shown());
}

}  // namespace
}  // namespace zarq

namespace zarq {
namespace {

// The shipped stage events: every step of the timeline has a script to run.
TEST(StageEventsContentTest, EveryTimelineStepHasItsScript) {
  PlatformOptions options;
  // The game's full content instead of the small test set. No scene is loaded; the event object is
  // spawned on its own.
  options.content = ZARQ_CONTENT_DIR;
  std::unique_ptr<World> world = MakeWorld(options);
  SceneObject* events = world->service<Resources>().Spawn("Levels/Events/StageEvents");
  ASSERT_NE(events, nullptr);
  const auto& timeline = *events->GetComponent<TimeLineEvents>();
  // Must hold before the fixed indexes 0 to 3 are used below.
  ASSERT_EQ(timeline.eventingScripts.size(), 4u);
  // An empty step would not stop the game: the timeline only logs it and moves on, so the gap has
  // to be caught here.
  for (const Ref<EventingScript>& script : timeline.eventingScripts) EXPECT_TRUE(script);
  // The steps in playing order: a new track speed, a new trail spacing, slow motion of 0.5, and
  // the end of the stage.
  EXPECT_TRUE(timeline.eventingScripts[0]->eventing.changeSplineSpeed);
  EXPECT_TRUE(timeline.eventingScripts[1]->eventing.changeSplineFollow);
  EXPECT_EQ(timeline.eventingScripts[2]->eventing.slowMotionEffect, 0.5f);
  EXPECT_TRUE(timeline.eventingScripts[3]->eventing.endStage);
}

}  // namespace
}  // namespace zarq
