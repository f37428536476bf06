// Zip lines: the pipe fitted between a lane's markers, the crane's start and end, and its slide
// at a steady world speed from the start event until the end event or the level's finish.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/EventingScript.h"
#include "player/SliderManager.h"
#include "player/SliderManagerFinish.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/Frames.h"
#include "tests/support/LogText.h"
#include "tests/support/Maths.h"

namespace zarq {
namespace {

// Runs the Zip scene and checks where two slide components, the zip line's and the finish line's,
// put their cranes. A slide is started either by an event script or by setting isSliding directly;
// the world then runs for some seconds and the crane's position is read. Rebuild changes lanes by
// enabling the component afresh, which refits the pipe and puts the crane back at its start, so
// the lane has to be set before that.
class ZipLineTest : public test::DirectorScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDirector("sections", "Zip"));
    zip_ = Object("Zip").GetComponent<SliderManager>();
    finish_ = Object("Finish").GetComponent<SliderManagerFinish>();
  }

  // The callback is a plain function pointer, so the lambdas cannot capture and get the two
  // components as arguments. It fills in the eventing block before SetupE and ExecuteEvents run,
  // on a new script for each call, so no flag is left from an earlier event.
  void Event(void (*set)(Eventing&, SliderManager*, SliderManagerFinish*)) {
    EventingScript& script = world_->CreateObject("Event").AddComponent<EventingScript>();
    set(script.eventing, zip_, finish_);
    script.SetupE(manager_);
    script.ExecuteEvents();
  }
  void Rebuild(SliderLMR lane) {
    zip_->sliderLMR = lane;
    zip_->SetEnabled(false);
    zip_->SetEnabled(true);
  }
  // The crane rides on the pipe, as its child.
  SceneObject& Crane() const { return Object("Zip/Pipe/Crane"); }
  Vec3 CraneAt() const { return Crane().transform().position(); }
  float CraneZ() const { return Crane().transform().localPosition.z; }

  SliderManager* zip_ = nullptr;
  SliderManagerFinish* finish_ = nullptr;
};

TEST_F(ZipLineTest, ALineOf59FitsThePipeAtScaleOneWithTheCraneNearItsUpperEnd) {
  EXPECT_FLOAT_EQ(zip_->scaleFactor, 1.0f);
  EXPECT_NEAR(CraneZ(), -27.966f, 1e-3f);
  const Transform& pipe = Object("Zip/Pipe").transform();
  EXPECT_TRUE(Object("Zip/Pipe").shown());
  test::ExpectNear(pipe.position(), {0.0f, -7.7f, 23.6f});
  // The vector is 59 long, since 35.4 and 47.2 are 0.6 and 0.8 of 59; the pipe's z of 23.6 is half
  // of 47.2.
  test::ExpectNear(pipe.forward(), glm::normalize(Vec3(0.0f, -35.4f, 47.2f)));
  EXPECT_EQ(Crane().transform().parent(), &pipe);
  EXPECT_TRUE(Object("Zip/Pipe/Crane/Closed").shown());
  EXPECT_FALSE(Object("Zip/Pipe/Crane/Open").shown());
  EXPECT_FALSE(Object("Zip/Pipe/Crane/Sparks").shown());
  EXPECT_TRUE(Shown("Zip/MiddleTop"));
  EXPECT_TRUE(Shown("Zip/MiddleBottom"));
  EXPECT_EQ(zip_->platformUst.get(), &Object("Zip/MiddleTop"));
  test::ExpectNear(zip_->calculatedEndPosition, {0.0f, 0.0f, 30.0f});
}

TEST_F(ZipLineTest, TheCraneSlidesAtATenthOfThreeUnitsASecondWhateverTheLength) {
  for (SliderLMR lane : {SliderLMR::Middle, SliderLMR::Left}) {
    Rebuild(lane);
    const Vec3 start = CraneAt();
    Event([](Eventing& e, SliderManager* zip, SliderManagerFinish*) {
      e.startSliding = true;
      e.sliderManager = Ref<SliderManager>(zip);
    });
    EXPECT_TRUE(zip_->isSliding) << "the start event sets the crane going";
    EXPECT_TRUE(Shown("Zip/Pipe/Crane/Sparks"));
    test::RunSeconds(*world_, 10.0);
    // 3 units in 10 seconds is 0.3 a second. It is measured in world space because the scale
    // factor is 1 for the middle lane and 2 for the left, so distances local to the pipe would not
    // compare.
    EXPECT_NEAR(glm::length(CraneAt() - start), 3.0f, 0.01f) << static_cast<int>(lane);
    Event([](Eventing& e, SliderManager* zip, SliderManagerFinish*) {
      e.endSliding = true;
      e.sliderManager = Ref<SliderManager>(zip);
    });
    const Vec3 stopped = CraneAt();
    test::RunSeconds(*world_, 1.0);
    test::ExpectNear(CraneAt(), stopped);
    EXPECT_FALSE(Shown("Zip/Pipe/Crane/Sparks"));
  }
  EXPECT_FLOAT_EQ(zip_->scaleFactor, 2.0f);
  EXPECT_FALSE(Shown("Zip/MiddleTop")) << "the other lanes' platforms hide";
  EXPECT_TRUE(Shown("Zip/MiddleTopEnd")) << "their markers stay";
}

TEST_F(ZipLineTest, AFinishedLevelFreezesASlidingCraneAndReenablingPutsItBackAtTheStart) {
  zip_->isSliding = true;
  test::RunSeconds(*world_, 1.0);
  manager_->levelFinished = true;
  const float frozen = CraneZ();
  test::RunSeconds(*world_, 1.0);
  EXPECT_FLOAT_EQ(CraneZ(), frozen);
  // The finish holds the crane without clearing the flag, so isSliding alone does not tell whether
  // it moves.
  EXPECT_TRUE(zip_->isSliding);
  Rebuild(SliderLMR::Middle);
  EXPECT_NEAR(CraneZ(), -27.966f, 1e-3f);
}

TEST_F(ZipLineTest, TheCraneStopsAtItsLanesEnd) {
  struct Case {
    SliderLMR lane;
    float end;
  };
  for (const Case& c : {Case{SliderLMR::Middle, 30.0f}, Case{SliderLMR::Right, 34.0f}}) {
    Rebuild(c.lane);
    // Fast enough to reach the end within the two seconds: in the middle lane the crane has about
    // 58 units to go, from -27.966 to 30.
    zip_->craneMoveSpeed = 100.0f;
    zip_->isSliding = true;
    test::RunSeconds(*world_, 2.0);
    EXPECT_FLOAT_EQ(CraneZ(), c.end);
    // The logged end is a whole number, calculatedEnd30 and then calculatedEnd34, so the first
    // lane's line cannot satisfy the second lane's check.
    EXPECT_NE(test::LogText(world_->log()).find("calculatedEnd" + std::to_string(int(c.end))),
              std::string::npos);
    zip_->isSliding = false;
  }
}

TEST_F(ZipLineTest, ALaneOutsideTheThreeBuildsNothing) {
  // Hidden by hand first, because a build for the middle lane shows both; staying hidden proves
  // that nothing was built.
  Object("Zip/Pipe").SetShown(false);
  Object("Zip/MiddleTop").SetShown(false);
  const float before = CraneZ();
  Rebuild(static_cast<SliderLMR>(7));
  EXPECT_FALSE(Object("Zip/Pipe").shown());
  EXPECT_FALSE(Object("Zip/MiddleTop").shown());
  EXPECT_FLOAT_EQ(CraneZ(), before);
}

TEST_F(ZipLineTest, TheFinishLineSlidesAtItsOwnSpeedToFourPastItsEnd) {
  EXPECT_FLOAT_EQ(finish_->scaleFactor, 1.0f);
  test::ExpectNear(finish_->calculatedEndPosition, {0.0f, 0.0f, 34.0f});
  const Vec3 start = Object("Finish/Pipe/Crane").transform().position();
  Event([](Eventing& e, SliderManager*, SliderManagerFinish* finish) {
    e.startSlidingFinish = true;
    e.sliderManagerFinish = Ref<SliderManagerFinish>(finish);
  });
  test::RunSeconds(*world_, 10.0);
  // 2 units in 10 seconds is 0.2 a second, against the zip line's 0.3.
  EXPECT_NEAR(glm::length(Object("Finish/Pipe/Crane").transform().position() - start), 2.0f, 0.01f);
  Event([](Eventing& e, SliderManager*, SliderManagerFinish* finish) {
    e.endSlidingFinish = true;
    e.sliderManagerFinish = Ref<SliderManagerFinish>(finish);
  });
  EXPECT_FALSE(finish_->isSliding);
}

}  // namespace
}  // namespace zarq
