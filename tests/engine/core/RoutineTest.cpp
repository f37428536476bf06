// Timed routines: when each awaitable resumes under the time scale, in which frame a routine
// resumes relative to where it was started, nesting, and every way a routine stops.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using ::testing::ElementsAre;
using zarq::Component;
using zarq::Routine;
using zarq::RoutineId;
using zarq::SceneObject;
using zarq::World;

// Coroutines are started on a component of a small world, the world is stepped by hand, mostly in
// sixtieths of a second, and what they recorded is compared with the frame or time at which they
// ought to go on. StartRoutine runs a body at once as far as its first unfinished wait; later
// progress comes from stepping the world. The routines write through references into test locals
// or fixture members, which must outlive any further resume. A shared count of live coroutine
// frames shows whether a stopped one was also destroyed.
constexpr double kFrame = 1.0 / 60.0;

// Counts live coroutine frames: a routine holds one as a local, so a stopped routine whose
// frame was not destroyed shows up as a count that stays up.
struct FrameGuard {
  explicit FrameGuard(int& live) : live(live) { ++live; }
  ~FrameGuard() { --live; }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;
  int& live;
};

// A component that only owns routines, and can start one from its hooks.
class Owner : public Component {
 public:
  std::function<void(Owner&)> onStart, onFrame, onAfterFrame;
  RoutineId last;

  void OnStart() override {
    if (onStart) onStart(*this);
  }
  void OnFrame() override {
    // The hook is emptied before it is called, so it fires once, and the function being run lives
    // on as a temporary until the call returns, even if it puts a new hook in place.
    if (onFrame) std::exchange(onFrame, nullptr)(*this);
  }
  void OnAfterFrame() override {
    if (onAfterFrame) std::exchange(onAfterFrame, nullptr)(*this);
  }
};

class Routines : public ::testing::Test {
 protected:
  // The world is declared before owner because the reference is bound by calling into it. One
  // frame is stepped here, so a test body starts between frames, with the owner already past its
  // first one.
  Routines() : owner(world.CreateObject("Owner").AddComponent<Owner>()) { world.Step(kFrame); }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  long frame() const { return world.time().frameCount(); }

  World world;
  Owner& owner;
  int liveFrames = 0;
};

// Marks the real time and frame in which it got past `wait`.
template <class Awaitable>
Routine AfterWait(Awaitable wait, const World& world, double& realAt, long& frameAt) {
  // The awaitable is taken by value, so it is kept in the coroutine frame across the suspension; a
  // reference to the caller's temporary would dangle by the time the routine resumes.
  co_await wait;
  realAt = world.time().realTimeSinceStartup();
  frameAt = world.time().frameCount();
}

// For game time, realSeconds is seconds divided by scale: 0.2 at scale 0.3 lasts about 0.667 real
// seconds, or 40 frames. For real time the scale drops out. A wait of zero is expected to last one
// whole frame.
struct TimedWaitCase {
  const char* name;
  bool real;
  float seconds;
  float scale;
  double realSeconds;  // how long it takes in real time
};

void PrintTo(const TimedWaitCase& c, std::ostream* out) {
  *out << c.name;
}

class TimedWait : public Routines, public ::testing::WithParamInterface<TimedWaitCase> {};

TEST_P(TimedWait, ResumesInTheFirstFrameAfterItsTimeHasPassed) {
  const TimedWaitCase& c = GetParam();
  world.time().SetTimeScale(c.scale);
  const double startedAt = world.time().realTimeSinceStartup();
  double realAt = -1.0;
  long frameAt = -1;
  if (c.real)
    owner.StartRoutine(AfterWait(zarq::WaitReal(c.seconds), world, realAt, frameAt));
  else
    owner.StartRoutine(AfterWait(zarq::Wait(c.seconds), world, realAt, frameAt));

  // Five frames are added to the expected length so that a late resume is still recorded and fails
  // as late, while a missing one leaves realAt at -1. For 0.2 seconds that is about 12 + 5 frames.
  Steps(static_cast<int>(std::ceil(c.realSeconds / kFrame)) + 5);
  ASSERT_GE(realAt, 0.0) << "never resumed";
  const double waited = realAt - startedAt;
  // Time moves in whole frames, so the two bounds leave room for one answer: for 0.2 seconds, 11
  // frames are too short and 13 give 0.2167, which the upper bound refuses. The 1e-6 absorbs
  // rounding in the summed times.
  EXPECT_GE(waited, c.realSeconds - 1e-6);
  EXPECT_LT(waited, c.realSeconds + kFrame - 1e-6) << "a frame late";
}

INSTANTIATE_TEST_SUITE_P(
    Scales, TimedWait,
    ::testing::Values(TimedWaitCase{"GameAtScale1", false, 0.2f, 1.0f, 0.2},
                      TimedWaitCase{"GameAtScale0_3", false, 0.2f, 0.3f, 0.2 / 0.3},
                      TimedWaitCase{"GameAtScale2", false, 0.2f, 2.0f, 0.1},
                      TimedWaitCase{"GameZeroSeconds", false, 0.0f, 1.0f, kFrame},
                      TimedWaitCase{"RealAtScale0_3", true, 0.2f, 0.3f, 0.2},
                      TimedWaitCase{"RealAtScale0", true, 0.2f, 0.0f, 0.2},
                      TimedWaitCase{"RealAtScale2", true, 0.2f, 2.0f, 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, GameTimeWaitStandsStillAtScaleZeroUntilTheScaleReturns) {
  world.time().SetTimeScale(0.0f);
  double realAt = -1.0;
  long frameAt = -1;
  owner.StartRoutine(AfterWait(zarq::Wait(0.2f), world, realAt, frameAt));
  // 120 frames are two real seconds, ten times the wait, so a wait that counted real time would
  // have ended long before.
  Steps(120);
  EXPECT_EQ(frameAt, -1);

  world.time().SetTimeScale(1.0f);
  const double back = world.time().realTimeSinceStartup();
  Steps(20);
  ASSERT_GE(realAt, 0.0);
  EXPECT_NEAR(realAt - back, 0.2, kFrame);
}

TEST_F(Routines, NextFrameMeansTheNextFrameWhereverTheRoutineStarted) {
  struct Case {
    const char* where;
    std::function<void(Owner&, std::function<void()>)> arrange;
  };
  const std::vector<Case> cases = {
      {"outside a frame", [](Owner&, auto start) { start(); }},
      {"per-frame hook", [](Owner& o, auto start) { o.onFrame = [start](Owner&) { start(); }; }},
      {"after-frame hook",
       [](Owner& o, auto start) { o.onAfterFrame = [start](Owner&) { start(); }; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    double realAt = -1.0;
    long resumedIn = -1;
    long startedIn = -1;
    // The callback holds references to locals of this round, and two of the cases store it in a
    // hook, so the steps below must fire it before the round ends.
    c.arrange(owner, [&] {
      startedIn = frame();
      owner.StartRoutine(AfterWait(zarq::NextFrame(), world, realAt, resumedIn));
    });
    Steps(3);
    ASSERT_GE(startedIn, 0);
    EXPECT_EQ(resumedIn, startedIn + 1);
  }
}

Routine StartsAnother(Owner& owner, const World& world, double& realAt, long& startedIn,
                      long& resumedIn) {
  co_await zarq::NextFrame();
  // Started while the scheduler is resuming routines: it must not be resumed in this pass.
  startedIn = world.time().frameCount();
  owner.StartRoutine(AfterWait(zarq::NextFrame(), world, realAt, resumedIn));
}

TEST_F(Routines, RoutineStartedByAResumingRoutineWaitsForTheNextFrame) {
  double realAt = -1.0;
  long startedIn = -1;
  long resumedIn = -1;
  owner.StartRoutine(StartsAnother(owner, world, realAt, startedIn, resumedIn));
  Steps(3);
  ASSERT_GE(startedIn, 0);
  EXPECT_EQ(resumedIn, startedIn + 1);
}

Routine CountFrames(std::vector<long>& frames, const World& world, int times) {
  for (int i = 0; i < times; ++i) {
    // A wait of zero seconds has nothing left to wait for, so the loop would run through in one
    // frame if the scheduler looked at a routine again after resuming it.
    co_await zarq::Wait(0.0f);
    frames.push_back(world.time().frameCount());
  }
}

TEST_F(Routines, RoutineResumesAtMostOnceAFrame) {
  std::vector<long> frames;
  const long first = frame() + 1;
  owner.StartRoutine(CountFrames(frames, world, 3));
  Steps(5);
  EXPECT_THAT(frames, ElementsAre(first, first + 1, first + 2));
}

Routine WaitFor(const bool& flag, long& frameAt, const World& world) {
  // The predicate refers to the caller's flag, so it sees the current value at each check, and the
  // flag must outlive the wait.
  co_await zarq::Until([&flag] { return flag; });
  frameAt = world.time().frameCount();
}

TEST_F(Routines, UntilResumesInTheFrameItsConditionHolds) {
  bool flag = false;
  long frameAt = -1;
  owner.StartRoutine(WaitFor(flag, frameAt, world));
  Steps(5);
  EXPECT_EQ(frameAt, -1);

  flag = true;
  const long expected = frame() + 1;
  Steps(2);
  EXPECT_EQ(frameAt, expected);

  // A condition that already holds does not wait at all.
  frameAt = -1;
  owner.StartRoutine(WaitFor(flag, frameAt, world));
  EXPECT_EQ(frameAt, frame());
}

Routine Inner(std::vector<std::string>& log, int& live, bool waits) {
  FrameGuard guard(live);
  log.push_back("inner begins");
  if (waits) co_await zarq::Wait(0.1f);
  log.push_back("inner ends");
}

Routine Outer(std::vector<std::string>& log, int& live, bool innerWaits) {
  FrameGuard guard(live);
  log.push_back("outer begins");
  // While the inner routine waits, both guards are alive, so the count is 2; the outer one goes on
  // only after the inner body has ended.
  co_await Inner(log, live, innerWaits);
  log.push_back("outer goes on");
  co_await zarq::NextFrame();
  log.push_back("outer ends");
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEndFirst) {
  for (bool innerWaits : {false, true}) {
    SCOPED_TRACE(innerWaits ? "inner waits" : "inner runs straight through");
    std::vector<std::string> log;
    owner.StartRoutine(Outer(log, liveFrames, innerWaits));
    EXPECT_EQ(log.back(), innerWaits ? "inner begins" : "outer goes on");
    Steps(12);
    EXPECT_THAT(log, ElementsAre("outer begins", "inner begins", "inner ends", "outer goes on",
                                 "outer ends"));
    EXPECT_EQ(liveFrames, 0);
    EXPECT_EQ(world.routines().runningCount(), 0u);
  }
}

TEST_F(Routines, StoppingAnOuterRoutineStopsTheOneItAwaits) {
  std::vector<std::string> log;
  RoutineId id = owner.StartRoutine(Outer(log, liveFrames, true));
  EXPECT_EQ(liveFrames, 2);
  owner.StopRoutine(id);
  // No step separates the stop from this check: both coroutine frames must be destroyed within
  // StopRoutine.
  EXPECT_EQ(liveFrames, 0);
  Steps(12);
  EXPECT_THAT(log, ElementsAre("outer begins", "inner begins"));
}

Routine Forever(int& ticks, int& live) {
  FrameGuard guard(live);
  for (;;) {
    co_await zarq::NextFrame();
    ++ticks;
  }
}

TEST_F(Routines, StoppingOneRoutineLeavesTheOthers) {
  int a = 0, b = 0;
  const RoutineId first = owner.StartRoutine(Forever(a, liveFrames));
  owner.StartRoutine(Forever(b, liveFrames));
  Steps(2);
  owner.StopRoutine(first);
  EXPECT_FALSE(world.routines().IsRunning(first));
  EXPECT_EQ(liveFrames, 1);
  Steps(3);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 5);
  owner.StopRoutine(first);  // stopping it again is harmless
  EXPECT_EQ(liveFrames, 1);
}

TEST_F(Routines, StopAllStopsOnlyTheOwnersRoutines) {
  auto& other = world.CreateObject("Other").AddComponent<Owner>();
  int mine = 0, theirs = 0;
  owner.StartRoutine(Forever(mine, liveFrames));
  owner.StartRoutine(Forever(mine, liveFrames));
  other.StartRoutine(Forever(theirs, liveFrames));
  Steps(1);
  owner.StopAllRoutines();
  EXPECT_EQ(liveFrames, 1);
  Steps(2);
  EXPECT_EQ(mine, 2);
  EXPECT_EQ(theirs, 3);
}

// Stops itself from inside, one way or another, in its second resume.
Routine StopsItself(Owner& owner, int how, std::vector<std::string>& log, int& live) {
  FrameGuard guard(live);
  // Returning to the caller here lets it store the id in owner.last before the second resume needs
  // it.
  co_await zarq::NextFrame();
  log.push_back("first");
  co_await zarq::NextFrame();
  // A running coroutine cannot be destroyed from within its own body, so after any of these calls
  // it runs on to the next co_await, and the frame can go only once it is suspended there.
  if (how == 0) owner.StopRoutine(owner.last);
  if (how == 1) owner.StopAllRoutines();
  if (how == 2) owner.object().SetShown(false);
  co_await zarq::NextFrame();
  log.push_back("never");
}

TEST_F(Routines, RoutineStoppingItselfDoesNotResumeAgain) {
  const char* const ways[] = {"StopRoutine", "StopAllRoutines", "hides its object"};
  for (int how : {0, 1, 2}) {
    SCOPED_TRACE(ways[how]);
    owner.object().SetShown(true);
    std::vector<std::string> log;
    owner.last = owner.StartRoutine(StopsItself(owner, how, log, liveFrames));
    Steps(2);
    EXPECT_EQ(liveFrames, 0);
    EXPECT_FALSE(world.routines().IsRunning(owner.last));
    Steps(3);
    EXPECT_THAT(log, ElementsAre("first"));
  }
}

Routine Runs(bool& ran, int& live) {
  FrameGuard guard(live);
  // The flag is set before the first wait, so a false value shows that the body never began,
  // rather than that it began and was stopped.
  ran = true;
  co_await zarq::NextFrame();
}

TEST_F(Routines, StartingOnAHiddenObjectDoesNothing) {
  SceneObject& parent = world.CreateObject("Parent");
  auto& child = world.CreateObject("Child", &parent).AddComponent<Owner>();
  for (SceneObject* hide : {&child.object(), &parent}) {
    SCOPED_TRACE(hide->name);
    hide->SetShown(false);
    bool ran = false;
    EXPECT_FALSE(child.StartRoutine(Runs(ran, liveFrames)));
    EXPECT_FALSE(ran);
    EXPECT_EQ(liveFrames, 0);
    hide->SetShown(true);
  }
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST_F(Routines, DisabledOwnerKeepsItsRoutines) {
  int ticks = 0;
  owner.StartRoutine(Forever(ticks, liveFrames));
  owner.SetEnabled(false);
  Steps(2);
  EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, DestroyedOwnerLosesItsRoutinesAtTheEndOfTheFrame) {
  int ticks = 0;
  owner.StartRoutine(Forever(ticks, liveFrames));
  // Destruction waits for the end of the next step, so owner must not be used after it; the checks
  // read only the counters and the world.
  world.Destroy(owner.object());
  Steps(1);
  EXPECT_EQ(ticks, 1);  // still ran in its last frame
  EXPECT_EQ(liveFrames, 0);
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

Routine CountPhysicsSteps(int& steps, const World& world, std::vector<long>& stepNumbers) {
  for (;;) {
    co_await zarq::NextPhysicsStep();
    ++steps;
    stepNumbers.push_back(world.time().physicsStepCount());
  }
}

TEST_F(Routines, NextPhysicsStepResumesOnceInEveryStep) {
  int steps = 0;
  std::vector<long> stepNumbers;
  const long before = world.time().physicsStepCount();
  owner.StartRoutine(CountPhysicsSteps(steps, world, stepNumbers));
  // All five steps fall within one frame, so a routine resumed once a frame would have recorded a
  // single number.
  world.Step(0.1);  // five steps
  EXPECT_THAT(stepNumbers, ElementsAre(before + 1, before + 2, before + 3, before + 4, before + 5));

  world.time().SetTimeScale(0.0f);
  Steps(10);
  EXPECT_EQ(steps, 5);
}

}  // namespace
