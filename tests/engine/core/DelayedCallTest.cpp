// Delayed calls of named operations: when they run, how often, and how they end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zarq::Component;
using zarq::World;

constexpr double kFrame = 1.0 / 60.0;

struct Entry {
  std::string what;
  long frame;
  double time;
};

class Caller : public Component {
 public:
  // CallLater and CallRepeating find an operation by the text given here, so a method missing from
  // this list can't be called later. Takes is listed although it has an argument, which lets the
  // last test tell an unknown name from a known one that can't be called.
  static void Describe(zarq::TypeBuilder<Caller>& type) {
    type.Operation("Tick", &Caller::Tick)
        .Operation("Once", &Caller::Once)
        .Operation("Rearm", &Caller::Rearm)
        .Operation("StopTicking", &Caller::StopTicking)
        .Operation("Takes", &Caller::Takes);
  }

  // Null until the fixture sets it, and Note drops everything until then.
  std::vector<Entry>* journal = nullptr;

  void Tick() { Note("Tick"); }
  void Once() { Note("Once"); }
  // Asks for itself again while it is running, so one CallLater from a test grows into a chain of
  // calls.
  void Rearm() {
    Note("Rearm");
    CallLater("Rearm", 0.1f);
  }
  void StopTicking() { CancelCall("Tick"); }
  void Takes(int) {}

  void OnFrame() override { Note("Frame"); }
  void OnAfterFrame() override { Note("AfterFrame"); }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back({what, world().time().frameCount(), world().time().time()});
  }
};

class DelayedCalls : public ::testing::Test {
 protected:
  // The step comes before the journal is attached, so the caller's first frame leaves no entries
  // and each test begins with an empty journal.
  DelayedCalls() : caller(world.CreateObject("Caller").AddComponent<Caller>()) {
    world.Step(kFrame);
    caller.journal = &journal;
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  // When `what` ran, in game seconds since `since`.
  std::vector<double> TimesOf(const std::string& what, double since) const {
    std::vector<double> times;
    for (const Entry& entry : journal)
      if (entry.what == what) times.push_back(entry.time - since);
    return times;
  }
  std::vector<std::string> WhatRanIn(long frame) const {
    std::vector<std::string> what;
    for (const Entry& entry : journal)
      if (entry.frame == frame) what.push_back(entry.what);
    return what;
  }

  // The world comes before the caller because the caller's initializer uses it. The journal is
  // destroyed before the world, so Caller must not note anything from a teardown hook.
  World world;
  Caller& caller;
  std::vector<Entry> journal;
};

TEST_F(DelayedCalls, CallLaterRunsOnceAfterThePerFrameHooksOfTheFrameItFallsDueIn) {
  const long start = world.time().frameCount();
  // At 60 frames a second 0.3 s falls due in the 18th step. 17 steps must leave the call pending,
  // and the 13 after them run it and give it 12 frames in which a second run would show.
  caller.CallLater("Once", 0.3f);  // 18 frames
  EXPECT_TRUE(caller.IsCallPending("Once"));
  Steps(17);
  EXPECT_TRUE(caller.IsCallPending("Once"));
  Steps(13);

  EXPECT_FALSE(caller.IsCallPending("Once"));
  ASSERT_EQ(TimesOf("Once", 0.0).size(), 1u);
  EXPECT_THAT(WhatRanIn(start + 18), ElementsAre("Frame", "Once", "AfterFrame"));
}

TEST_F(DelayedCalls, CallRepeatingRunsAtTheFirstDelayThenEveryInterval) {
  const double start = world.time().time();
  // The interval is no whole number of frames: each run is a little late, and the next is
  // still due one interval after the last was due, not after it ran.
  caller.CallRepeating("Tick", 0.1f, 0.23f);
  Steps(120);

  const std::vector<double> times = TimesOf("Tick", start);
  std::vector<double> due;
  // 120 steps are 2 s, so the due times are 0.1, 0.33, 0.56 and so on up to 1.94: nine runs.
  for (double at = 0.1; at < 2.0; at += 0.23) due.push_back(at);
  ASSERT_EQ(times.size(), due.size());
  for (std::size_t i = 0; i < due.size(); ++i) {
    SCOPED_TRACE(i);
    // Each run belongs in the first frame at or after its due time. 0.33 s is 19.8 frames, so that
    // run comes in frame 20, at 0.3333 s. If lateness added up from run to run, later entries
    // would leave this one-frame window.
    EXPECT_GE(times[i], due[i] - 1e-6);
    EXPECT_LT(times[i], due[i] + kFrame - 1e-6) << "a frame late";
  }
  EXPECT_TRUE(caller.IsCallPending("Tick"));
}

TEST_F(DelayedCalls, RepeatingFasterThanTheFrameRateRunsOnceAFrame) {
  // The interval fits into a frame about 16 times, yet missed runs are not made up within the
  // frame. The zero delay makes the first run fall in the first step, hence ten runs in ten steps.
  caller.CallRepeating("Tick", 0.0f, 0.001f);
  Steps(10);
  std::vector<long> frames;
  for (const Entry& entry : journal)
    if (entry.what == "Tick") frames.push_back(entry.frame);
  ASSERT_EQ(frames.size(), 10u);
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
}

TEST_F(DelayedCalls, CallsFollowGameTimeAndStandStillAtScaleZero) {
  // The call is made while game time stands still, so a full second of steps must not use up any
  // of its delay.
  world.time().SetTimeScale(0.0f);
  caller.CallLater("Once", 0.1f);
  Steps(60);
  EXPECT_THAT(TimesOf("Once", 0.0), IsEmpty());

  world.time().SetTimeScale(0.5f);
  Steps(11);  // 0.0917 s of game time
  EXPECT_THAT(TimesOf("Once", 0.0), IsEmpty());
  // 13 steps at half speed are 0.108 s of game time, just past the delay.
  Steps(2);
  EXPECT_EQ(TimesOf("Once", 0.0).size(), 1u);
}

TEST_F(DelayedCalls, CancellingOneCallOrAll) {
  caller.CallRepeating("Tick", 0.05f, 0.05f);
  caller.CallLater("Once", 0.05f);
  caller.CancelCall("Tick");
  EXPECT_FALSE(caller.IsCallPending("Tick"));
  EXPECT_TRUE(caller.IsCallPending("Once"));
  // A cancelled name can be asked for again. This also gives CancelAllCalls two names to remove.
  caller.CallLater("Tick", 0.5f);
  caller.CancelAllCalls();
  EXPECT_FALSE(caller.IsCallPending("Once"));
  EXPECT_FALSE(caller.IsCallPending("Tick"));
  Steps(60);
  EXPECT_THAT(TimesOf("Tick", 0.0), IsEmpty());
  EXPECT_THAT(TimesOf("Once", 0.0), IsEmpty());
  EXPECT_EQ(world.calls().pendingCount(), 0u);
}

TEST_F(DelayedCalls, CallCancelledByAnotherCallDueInTheSameFrameDoesNotRun) {
  // Both calls fall due in the same frame and this one is asked for first. Tick must then be
  // dropped although it is already due, and its later repeats with it.
  caller.CallLater("StopTicking", 0.1f);
  caller.CallRepeating("Tick", 0.1f, 0.1f);
  Steps(30);
  EXPECT_THAT(TimesOf("Tick", 0.0), IsEmpty());
}

TEST_F(DelayedCalls, CallMadeByADueCallWaitsForItsOwnTime) {
  const double start = world.time().time();
  caller.CallLater("Rearm", 0.1f);
  // Each wait is 6 frames, so the runs come in frames 6, 12 and so on to 36. The seventh would
  // come in frame 42 and is still pending at the end.
  Steps(40);  // 0.667 s
  const std::vector<double> times = TimesOf("Rearm", start);
  ASSERT_EQ(times.size(), 6u);
  for (std::size_t i = 1; i < times.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(times[i] - times[i - 1], 0.1, 1e-6);
  }
  EXPECT_TRUE(caller.IsCallPending("Rearm"));
}

TEST_F(DelayedCalls, CallsEndWithTheirOwner) {
  auto& other = world.CreateObject("Other").AddComponent<Caller>();
  other.journal = &journal;
  // Lets the second caller start before the journal is cleared, so its first frame is not among
  // the entries.
  world.Step(kFrame);
  journal.clear();

  other.CallRepeating("Tick", 0.0f, kFrame);
  caller.CallRepeating("Once", 0.0f, kFrame);
  world.Destroy(other.object());
  world.Step(kFrame);
  const std::size_t ticksInLastFrame = TimesOf("Tick", 0.0).size();
  EXPECT_EQ(ticksInLastFrame, 1u);  // the owner runs to the end of the frame it is destroyed in
  // Only the call of the surviving caller is left.
  EXPECT_EQ(world.calls().pendingCount(), 1u);
  Steps(5);
  EXPECT_EQ(TimesOf("Tick", 0.0).size(), ticksInLastFrame);
  // One run in the frame of the destruction and five in the steps after it.
  EXPECT_EQ(TimesOf("Once", 0.0).size(), 6u);
}

TEST_F(DelayedCalls, NamesThatCannotBeCalledLaterAreLoggedAndIgnored) {
  struct Case {
    const char* name;
    const char* logged;
  };
  for (const Case& c : {Case{"Missing", "no operation \"Missing\""},
                        Case{"Takes", "Caller.Takes takes an argument"}}) {
    SCOPED_TRACE(c.name);
    world.log().Clear();
    caller.CallLater(c.name, 0.1f);
    caller.CallRepeating(c.name, 0.1f, 0.1f);
    // Two lines, as CallLater and CallRepeating each log their own refusal.
    ASSERT_EQ(world.log().lines().size(), 2u);
    EXPECT_EQ(world.log().lines()[0].level, zarq::LogLevel::Error);
    EXPECT_TRUE(world.log().Contains(c.logged)) << world.log().lines()[0].text;
    EXPECT_FALSE(caller.IsCallPending(c.name));
  }
  EXPECT_EQ(world.calls().pendingCount(), 0u);
  // Runs past the 0.1 s delay, when a refused call would have fallen due.
  Steps(10);
}

}  // namespace
