// The level designer's trigger: the runner entering its volume, or an animation event of the
// level, runs its stage event, its bindings and its director calls; once unless told otherwise,
// and for the runner only. The storm it can start flashes the sun until the scene goes.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Light.h"
#include "level/GameManager.h"
#include "level/LevelEvent.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/Frames.h"
#include "tests/support/LogText.h"

namespace zarq {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class LevelEventTest : public test::DirectorScene {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartDirector("eventing", "LevelEvents")); }

  // Puts a body at z along the line of the volumes and lets a physics step see it there.
  void MoveTo(const std::string& body, float z) {
    Object(body).transform().SetPosition({0.0f, 0.0f, z});
    test::RunFrames(*world_, 2, kFrame);
  }
  int MissingCalls() const {
    int count = 0;
    for (const std::string& line : test::LogLines(world_->log()))
      count += line.find("no operation \"StartTheRain\"") != std::string::npos;
    return count;
  }
};

TEST_F(LevelEventTest, TheRunnerEnteringRunsTheEventItsBindingsAndItsCallsOnce) {
  const std::string content = "LvL/Stage1/Content/";
  EXPECT_FALSE(Shown(content + "Flag"));  // the stage event shows it, so it starts hidden
  EXPECT_FALSE(Shown(content + "Banner/Cloth"));

  MoveTo("Stranger", 10.0f);  // not the runner
  EXPECT_FALSE(Shown(content + "Flag"));
  EXPECT_FALSE(Object(content + "Gate").GetComponent<LevelEvent>()->fired);

  MoveTo("Runner", 10.0f);
  EXPECT_TRUE(Shown(content + "Flag"));
  EXPECT_TRUE(Shown(content + "Banner/Cloth"));
  EXPECT_TRUE(Object(content + "Gate").GetComponent<LevelEvent>()->fired);

  // Once: leaving and coming back changes nothing.
  Object(content + "Flag").SetShown(false);
  MoveTo("Runner", 0.0f);
  MoveTo("Runner", 10.0f);
  EXPECT_FALSE(Shown(content + "Flag"));

  // Not once: each entry calls again, and a call the director lacks is logged each time.
  MoveTo("Runner", 20.0f);
  MoveTo("Runner", 0.0f);
  MoveTo("Runner", 20.0f);
  EXPECT_EQ(MissingCalls(), 2);
}

TEST_F(LevelEventTest, ACueStartsTheStormAndTheSunFlashesUntilTheThunder) {
  EXPECT_FALSE(manager_->stormStarted);
  test::RunSeconds(*world_, 0.15, kFrame);  // the cue's animation event comes at 0.1 s
  EXPECT_TRUE(manager_->stormStarted);
  Light& sun = *Object("Sun").GetComponent<Light>();
  bool flashed = false;
  for (int frame = 0; frame < 120 && !flashed; ++frame) {
    test::RunFrames(*world_, 1, kFrame);
    flashed = sun.intensity == 100.0f;
  }
  EXPECT_TRUE(flashed);
  // A storm is over in under 3 s; the next comes 15 s or more after its thunder.
  test::RunSeconds(*world_, 3.0, kFrame);
  EXPECT_FLOAT_EQ(sun.intensity, 1.5f);
  EXPECT_EQ(MissingCalls(), 0);
}

}  // namespace
}  // namespace zarq
