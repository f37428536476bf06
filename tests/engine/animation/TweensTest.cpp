// Tweens: each kind reaches its target exactly when its time is up, eased on the way; rotations
// take the short way round; completion steps run once and may chain; a destroyed object or owner
// ends a tween without its step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/core/World.h"
#include "tests/support/Frames.h"
#include "tests/support/Maths.h"

namespace zarq {
namespace {

class Probe : public Component {};

class TweensTest : public ::testing::Test {
 protected:
  TweensTest() : tweens_(world_.AddService<Tweens>()), object_(world_.CreateObject("Door")) {
    object_.transform().localPosition = Vec3(1.0f, 2.0f, 3.0f);
  }
  // Whole frames of 1/50 s, so that 1 s is exactly 50 frames.
  void Run(int frames) { test::RunFrames(world_, frames, 0.02); }

  World world_;
  Tweens& tweens_;
  SceneObject& object_;
};

struct TweenCase {
  std::string name;
  std::function<Tween&(Tweens&, SceneObject&)> start;
  std::function<Vec3(const SceneObject&)> read;
  Vec3 halfway;  // after 0.5 of the 1 s, out-quad: three quarters of the way
  Vec3 end;
};

TEST_F(TweensTest, EveryKindEasesToItsTargetAndArrivesExactly) {
  const std::vector<TweenCase> cases = {
      {"local axis",
       [](Tweens& t, SceneObject& o) -> Tween& { return t.MoveLocal(o, Axis::Z, -1.0f, 1.0f); },
       [](const SceneObject& o) { return o.transform().localPosition; }, Vec3(1.0f, 2.0f, 0.0f),
       Vec3(1.0f, 2.0f, -1.0f)},
      {"world axis",
       [](Tweens& t, SceneObject& o) -> Tween& { return t.Move(o, Axis::X, 5.0f, 1.0f); },
       [](const SceneObject& o) { return o.transform().position(); }, Vec3(4.0f, 2.0f, 3.0f),
       Vec3(5.0f, 2.0f, 3.0f)},
      {"position",
       [](Tweens& t, SceneObject& o) -> Tween& { return t.Move(o, Vec3(5.0f, 6.0f, 7.0f), 1.0f); },
       [](const SceneObject& o) { return o.transform().position(); }, Vec3(4.0f, 5.0f, 6.0f),
       Vec3(5.0f, 6.0f, 7.0f)},
      {"scale",
       [](Tweens& t, SceneObject& o) -> Tween& { return t.ScaleLocal(o, Vec3(5.0f), 1.0f); },
       [](const SceneObject& o) { return o.transform().localScale; }, Vec3(4.0f), Vec3(5.0f)},
      {"linear",
       [](Tweens& t, SceneObject& o) -> Tween& {
         return t.ScaleLocal(o, Vec3(5.0f), 1.0f).SetEase(Ease::Linear);
       },
       [](const SceneObject& o) { return o.transform().localScale; }, Vec3(3.0f), Vec3(5.0f)},
  };
  for (const TweenCase& tweenCase : cases) {
    SCOPED_TRACE(tweenCase.name);
    SceneObject& object = world_.CreateObject(tweenCase.name);
    object.transform().localPosition = Vec3(1.0f, 2.0f, 3.0f);
    tweenCase.start(tweens_, object);
    Run(25);
    test::ExpectNear(tweenCase.read(object), tweenCase.halfway);
    Run(25);
    EXPECT_EQ(tweenCase.read(object), tweenCase.end);
    Run(5);
    EXPECT_EQ(tweenCase.read(object), tweenCase.end);
  }
  EXPECT_EQ(tweens_.running(), 0u);
}

TEST_F(TweensTest, ARotationTakesTheShortWayRound) {
  object_.transform().SetLocalEulerAngles(Vec3(0.0f, 170.0f, 0.0f));
  tweens_.RotateLocal(object_, Vec3(0.0f, -170.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
  Run(25);
  EXPECT_NEAR(std::fabs(test::AngleGap(object_.transform().localEulerAngles().y, 180.0f)), 0.0f,
              0.01f);
  Run(25);
  EXPECT_NEAR(test::AngleGap(object_.transform().localEulerAngles().y, -170.0f), 0.0f, 0.01f);
}

TEST_F(TweensTest, ACompletionStepRunsOnceAndCanChainFromTheValueJustWritten) {
  Probe& owner = object_.AddComponent<Probe>();
  std::vector<float> stepsAt;
  tweens_.MoveLocal(object_, Axis::X, 4.0f, 0.2f).OnComplete(owner, [&] {
    stepsAt.push_back(object_.transform().localPosition.x);
    tweens_.MoveLocal(object_, Axis::X, 0.0f, 0.2f).OnComplete(owner, [&] {
      stepsAt.push_back(object_.transform().localPosition.x);
    });
  });
  // Several at once on other objects do not disturb it.
  for (int i = 0; i < 5; ++i)
    tweens_.ScaleLocal(world_.CreateObject("Other"), Vec3(2.0f), 0.1f * i);
  Run(10);
  EXPECT_EQ(stepsAt, std::vector<float>{4.0f});
  Run(1);
  EXPECT_GT(object_.transform().localPosition.x, 3.0f);  // the second moves from the first's end
  Run(20);
  EXPECT_EQ(stepsAt, (std::vector<float>{4.0f, 0.0f}));
}

TEST_F(TweensTest, ATweenWhoseObjectOrOwnerGoesEndsWithoutItsStep) {
  SceneObject& child = world_.CreateObject("Drawer", &object_);
  SceneObject& keeper = world_.CreateObject("Keeper");
  Probe& owner = keeper.AddComponent<Probe>();
  int steps = 0;
  tweens_.MoveLocal(child, Axis::Z, 1.0f, 0.1f).OnComplete(owner, [&] { ++steps; });
  world_.Destroy(object_);  // the child goes with its parent
  SceneObject& other = world_.CreateObject("Other");
  tweens_.MoveLocal(other, Axis::Z, 1.0f, 0.1f).OnComplete(owner, [&] { ++steps; });
  world_.Destroy(keeper);
  Run(10);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(other.transform().localPosition.z, 1.0f);  // it still moves; only its step is gone
}

TEST_F(TweensTest, ATweenMadeAfterOthersAreDoneStartsAfreshAndTheirStepsLetGo) {
  Probe& owner = object_.AddComponent<Probe>();
  int steps = 0;
  auto held = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = held;
  tweens_.MoveLocal(object_, Axis::X, 4.0f, 0.2f)
      .SetEase(Ease::Linear)
      .OnComplete(owner, [&steps, held = std::move(held)] { ++steps; });
  Run(10);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(watch.expired());  // what the step held goes with the tween

  tweens_.MoveLocal(object_, Axis::X, 0.0f, 1.0f);  // out-quad, no step
  Run(25);
  EXPECT_NEAR(object_.transform().localPosition.x, 1.0f, 1e-5f);  // three quarters of the way
  Run(25);
  EXPECT_EQ(object_.transform().localPosition.x, 0.0f);
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace zarq
