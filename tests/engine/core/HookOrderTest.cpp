// The order in which the World calls component hooks, checked as whole sequences: the game's
// rules depend on it, so an extra, missing or swapped hook is a fault even when counts agree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zarq::Component;
using zarq::Ref;
using zarq::Routine;
using zarq::SceneObject;
using zarq::World;

constexpr double kFrame = 1.0 / 60.0;

// Appends "Object.Hook" for every hook it receives. The journal is shared by every recorder
// of a test, so the entries show the order across objects.
class Recorder : public Component {
 public:
  // Static, so recorders in any World write to the same list. Note uses it without a check, so it
  // must be set before a recorder gets its first hook; the fixture's constructor does that.
  static inline std::vector<std::string>* journal = nullptr;

  // What the recorder does in its own per-frame and destroyed hooks, after noting them.
  std::function<void(Recorder&)> onFrame;
  std::function<void(Recorder&)> onDestroyed;

  void OnCreated() override { Note("Created"); }
  void OnEnabled() override { Note("Enabled"); }
  void OnDisabled() override { Note("Disabled"); }
  void OnStart() override { Note("Start"); }
  void OnFrame() override {
    // The hook is noted before the callback runs, so whatever the callback sets off appears after
    // it in the journal.
    Note("Frame");
    if (onFrame) onFrame(*this);
  }
  void OnAfterFrame() override { Note("AfterFrame"); }
  void OnDestroyed() override {
    Note("Destroyed");
    if (onDestroyed) onDestroyed(*this);
  }

 private:
  void Note(const char* hook) { journal->push_back(object().name + "." + hook); }
};

// Also records physics steps, for the one test that is about them.
class PhysicsRecorder : public Recorder {
 public:
  // Kept out of Recorder so that the other tests can compare whole sequences without counting how
  // many physics steps fit into a frame.
  void OnPhysicsStep() override { journal->push_back(object().name + ".Physics"); }
};

// Counts how many times its routine resumed; the routine never ends by itself.
class Ticker : public Component {
 public:
  int ticks = 0;
  // The routine holds a reference to this component's counter, so it must not resume once the
  // component is gone.
  void OnStart() override { StartRoutine(Tick(ticks)); }

 private:
  static Routine Tick(int& ticks) {
    for (;;) {
      // Waits before it counts, so the frame in which the routine starts adds nothing: after two
      // steps ticks is 1.
      co_await zarq::NextFrame();
      ++ticks;
    }
  }
};

class HookOrder : public ::testing::Test {
 protected:
  // Points the shared list at this test's own journal, so entries of an earlier test can't reach
  // it.
  HookOrder() { Recorder::journal = &journal; }

  // The entries made since the last call.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;
  World world;  // after the journal: its teardown still records
};

TEST_F(HookOrder, NewComponentIsCreatedEnabledThenStartsBeforeItsFirstFrame) {
  SceneObject& a = world.CreateObject("A");
  a.AddComponent<Recorder>();
  // Both hooks run inside AddComponent, before any step. Only the start waits for the next frame.
  EXPECT_THAT(Take(), ElementsAre("A.Created", "A.Enabled"));

  world.Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("A.Start", "A.Frame", "A.AfterFrame"));
  world.Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("A.Frame", "A.AfterFrame"));
}

TEST_F(HookOrder, NoPhysicsStepReachesAComponentBeforeItStarted) {
  world.CreateObject("A").AddComponent<PhysicsRecorder>();
  Take();
  // A long first frame holds two physics steps; they come before the start hooks.
  world.Step(0.05);
  EXPECT_THAT(Take(), ElementsAre("A.Start", "A.Frame", "A.AfterFrame"));
  world.Step(0.05);
  // Two frames of equal length hold two and then three physics steps, because time left over from
  // the first is carried into the second.
  EXPECT_THAT(Take(),
              ElementsAre("A.Physics", "A.Physics", "A.Physics", "A.Frame", "A.AfterFrame"));
}

TEST_F(HookOrder, HooksOfOneKindRunInCreationOrder) {
  SceneObject& b = world.CreateObject("B");
  SceneObject& a = world.CreateObject("A");
  b.AddComponent<Recorder>();
  // The child is made after A although its parent is B. Walking the tree would give B, Child, A
  // and sorting by name A, B, Child, so the expected order can only come from creation.
  SceneObject& child = world.CreateObject("Child", &b);
  a.AddComponent<Recorder>();
  child.AddComponent<Recorder>();
  Take();

  world.Step(kFrame);
  EXPECT_THAT(Take(),
              ElementsAre("B.Start", "A.Start", "Child.Start", "B.Frame", "A.Frame", "Child.Frame",
                          "B.AfterFrame", "A.AfterFrame", "Child.AfterFrame"));
}

TEST_F(HookOrder, DisablingAndEnablingAComponent) {
  SceneObject& a = world.CreateObject("A");
  auto& recorder = a.AddComponent<Recorder>();
  world.Step(kFrame);
  Take();

  recorder.SetEnabled(false);
  // Setting the state it already has must not call the hook again, so a single entry is expected.
  recorder.SetEnabled(false);
  EXPECT_THAT(Take(), ElementsAre("A.Disabled"));
  EXPECT_FALSE(recorder.isActive());
  world.Step(kFrame);
  EXPECT_THAT(Take(), IsEmpty());

  recorder.SetEnabled(true);
  EXPECT_THAT(Take(), ElementsAre("A.Enabled"));
  world.Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("A.Frame", "A.AfterFrame"));  // no second start
}

TEST_F(HookOrder, ComponentDisabledBeforeItsFirstFrameStartsWhenFirstActive) {
  SceneObject& a = world.CreateObject("A");
  auto& recorder = a.AddComponent<Recorder>();
  recorder.SetEnabled(false);
  world.Step(kFrame);
  world.Step(kFrame);
  // The component was enabled for a moment by AddComponent, but no step saw it active. Its start
  // is put off, not lost, as the next steps show.
  EXPECT_THAT(Take(), ElementsAre("A.Created", "A.Enabled", "A.Disabled"));

  recorder.SetEnabled(true);
  world.Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("A.Enabled", "A.Start", "A.Frame", "A.AfterFrame"));
}

TEST_F(HookOrder, HidingAParentDisablesItsTreeTopDownAndStopsItsRoutines) {
  SceneObject& parent = world.CreateObject("P");
  SceneObject& child = world.CreateObject("C", &parent);
  SceneObject& grandchild = world.CreateObject("G", &child);
  parent.AddComponent<Recorder>();
  child.AddComponent<Recorder>();
  grandchild.AddComponent<Recorder>();
  auto& ticker = grandchild.AddComponent<Ticker>();
  world.Step(kFrame);
  world.Step(kFrame);
  // The first step starts the routine and the second resumes it once.
  ASSERT_EQ(ticker.ticks, 1);
  Take();

  parent.SetShown(false);
  EXPECT_THAT(Take(), ElementsAre("P.Disabled", "C.Disabled", "G.Disabled"));
  // Hiding the parent leaves the child's own flag alone. That flag is what decides whether the
  // child comes back when the parent is shown again.
  EXPECT_TRUE(child.shown());
  EXPECT_FALSE(child.shownInHierarchy());
  // The routine is stopped by SetShown itself, not at the next step.
  EXPECT_EQ(world.routines().runningCount(), 0u);

  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(HookOrder, ShowingAgainEnablesWithoutCreatingAgainAndLeavesHiddenChildrenAlone) {
  SceneObject& parent = world.CreateObject("P");
  SceneObject& child = world.CreateObject("C", &parent);
  SceneObject& hiddenChild = world.CreateObject("H", &parent);
  parent.AddComponent<Recorder>();
  child.AddComponent<Recorder>();
  hiddenChild.AddComponent<Recorder>();
  // Hidden by its own flag after its component was created and enabled, but before any step, so it
  // has not started yet.
  hiddenChild.SetShown(false);
  world.Step(kFrame);
  parent.SetShown(false);
  Take();

  parent.SetShown(true);
  // H stays out because its own flag is still off, and no Created appears because that hook ran in
  // AddComponent.
  EXPECT_THAT(Take(), ElementsAre("P.Enabled", "C.Enabled"));
  world.Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("P.Frame", "C.Frame", "P.AfterFrame", "C.AfterFrame"));

  hiddenChild.SetShown(true);
  world.Step(kFrame);
  // H.Enabled comes from SetShown and H.Start from the step. From then on H runs last, in its
  // place by creation, not by when it was shown.
  EXPECT_THAT(Take(), ElementsAre("H.Enabled", "H.Start", "P.Frame", "C.Frame", "H.Frame",
                                  "P.AfterFrame", "C.AfterFrame", "H.AfterFrame"));
}

TEST_F(HookOrder, ObjectCreatedHiddenIsCreatedTopDownWhenFirstShown) {
  SceneObject& parent = world.CreateObject("P");
  parent.SetShown(false);
  SceneObject& child = world.CreateObject("C", &parent);
  // The child gets its component first, so the parent-first order expected below can't come from
  // the order in which components were added.
  child.AddComponent<Recorder>();
  parent.AddComponent<Recorder>();
  world.Step(kFrame);
  EXPECT_THAT(Take(), IsEmpty());

  parent.SetShown(true);
  // Each object finishes both hooks before its child begins: P is enabled before C is created. No
  // start appears, as no step has run since.
  EXPECT_THAT(Take(), ElementsAre("P.Created", "P.Enabled", "C.Created", "C.Enabled"));
}

TEST_F(HookOrder, ObjectDestroyedMidFrameRunsToTheEndOfTheFrameThenGoesChildrenFirst) {
  SceneObject& killer = world.CreateObject("K");
  auto& kill = killer.AddComponent<Recorder>();
  SceneObject& doomed = world.CreateObject("D");
  SceneObject& child = world.CreateObject("C", &doomed);
  auto& doomedRecorder = doomed.AddComponent<Recorder>();
  child.AddComponent<Recorder>();
  world.Step(kFrame);
  Take();

  Ref<SceneObject> doomedRef = doomed;
  Ref<SceneObject> childRef = child;
  Ref<Recorder> recorderRef = doomedRecorder;
  // A reference to the base type made from one to the derived type must go empty along with it.
  Ref<Component> asComponent = recorderRef;
  bool stillThereRightAfter = false;
  kill.onFrame = [&](Recorder& self) {
    // Called from inside the frame's hooks. Destroy only marks the object, so the references still
    // hold and destroyPending is true right afterwards.
    self.world().Destroy(doomed);
    stillThereRightAfter = doomedRef && recorderRef && doomed.destroyPending();
    // The callback acts once only. This comes last because clearing the function may destroy the
    // lambda and its captures while it runs.
    self.onFrame = nullptr;
  };
  world.Step(kFrame);

  EXPECT_TRUE(stillThereRightAfter);
  // The doomed objects still get all their frame hooks. After that the tree is disabled from the
  // parent down and destroyed from the child up, so a parent still exists while its child's
  // destroyed hook runs.
  EXPECT_THAT(Take(), ElementsAre("K.Frame", "D.Frame", "C.Frame", "K.AfterFrame", "D.AfterFrame",
                                  "C.AfterFrame", "D.Disabled", "C.Disabled", "C.Destroyed",
                                  "D.Destroyed"));
  EXPECT_FALSE(doomedRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_FALSE(asComponent);
  EXPECT_EQ(world.FindByName("D"), nullptr);
  EXPECT_EQ(world.objectCount(), 1u);

  world.Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("K.Frame", "K.AfterFrame"));
}

TEST_F(HookOrder, DestroyingOneComponentKeepsTheObject) {
  SceneObject& a = world.CreateObject("A");
  auto& doomed = a.AddComponent<Recorder>();
  auto& ticker = a.AddComponent<Ticker>();
  world.Step(kFrame);
  Take();

  Ref<Recorder> ref = doomed;
  world.Destroy(doomed);
  // The request alone leaves the component in place until the end of the next frame.
  EXPECT_TRUE(ref);
  world.Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("A.Frame", "A.AfterFrame", "A.Disabled", "A.Destroyed"));
  EXPECT_FALSE(ref);
  EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(a.components().size(), 1u);

  world.Step(kFrame);
  // Of the three steps the first starts the routine and the other two resume it, including the one
  // in which its neighbour goes.
  EXPECT_EQ(ticker.ticks, 2);  // the other component's routine goes on
}

TEST_F(HookOrder, ObjectNeverShownIsDestroyedWithoutHooks) {
  SceneObject& hidden = world.CreateObject("H");
  hidden.SetShown(false);
  // Added while the object is hidden, so it never gets its created hook. A component that was not
  // created gets no disabled or destroyed hook either.
  hidden.AddComponent<Recorder>();
  Ref<SceneObject> ref = hidden;
  world.Destroy(hidden);
  world.Step(kFrame);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_FALSE(ref);
}

TEST_F(HookOrder, StagedTreeRunsNoHookAndGoesAtOnce) {
  SceneObject& staged = world.CreateStagedObject("S");
  SceneObject& child = world.CreateStagedObject("C", &staged);
  child.AddComponent<Recorder>();
  Ref<SceneObject> childRef = child;
  world.Destroy(staged);
  // No step has run: a staged tree goes within the Destroy call, children included, unlike a live
  // object, which lasts to the end of the frame.
  EXPECT_FALSE(childRef);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(HookOrder, AHookOfATearDownMayDestroyMoreStagedAtOnceLiveInTheSameFrame) {
  SceneObject& doomed = world.CreateObject("D");
  auto& recorder = doomed.AddComponent<Recorder>();
  SceneObject& later = world.CreateObject("L");
  later.AddComponent<Recorder>();
  SceneObject& staged = world.CreateStagedObject("S");
  // This recorder must never show up in the journal, neither when it is added nor when it is torn
  // down from the hook below.
  world.CreateStagedObject("SC", &staged).AddComponent<Recorder>();
  world.Step(kFrame);
  Take();

  Ref<SceneObject> stagedRef = staged;
  Ref<SceneObject> laterRef = later;
  bool stagedGoneInTheHook = false;
  // Runs while the world is already tearing down D, so both calls below add work to a teardown in
  // progress. The staged tree must be gone when its call returns; the live object only has to go
  // before the step ends.
  recorder.onDestroyed = [&](Recorder& self) {
    self.world().Destroy(staged);
    stagedGoneInTheHook = !stagedRef;
    self.world().Destroy(later);
  };
  world.Destroy(doomed);
  world.Step(kFrame);
  EXPECT_TRUE(stagedGoneInTheHook);
  // L still runs its frame hooks, as it was not doomed then. Its teardown follows D's as a whole
  // instead of mixing with it.
  EXPECT_THAT(Take(), ElementsAre("D.Frame", "L.Frame", "D.AfterFrame", "L.AfterFrame",
                                  "D.Disabled", "D.Destroyed", "L.Disabled", "L.Destroyed"));
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(world.objectCount(), 0u);
  // Nothing destroyed from the hook may linger in the list of roots.
  EXPECT_TRUE(world.roots().empty());
}

TEST_F(HookOrder, ObjectDestroyedTwiceAndWithItsParentGoesOnce) {
  SceneObject& parent = world.CreateObject("P");
  SceneObject& child = world.CreateObject("C", &parent);
  parent.AddComponent<Recorder>();
  auto& childRecorder = child.AddComponent<Recorder>();
  world.Step(kFrame);
  Take();

  // Four requests overlap: the child, its component, the parent, then the child again. The result
  // must be the same as for the parent alone, with each hook called once and the usual order kept.
  world.Destroy(child);
  world.Destroy(childRecorder);
  world.Destroy(parent);
  world.Destroy(child);
  world.Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("P.Frame", "C.Frame", "P.AfterFrame", "C.AfterFrame",
                                  "P.Disabled", "C.Disabled", "C.Destroyed", "P.Destroyed"));
  EXPECT_EQ(world.objectCount(), 0u);
}

// Runs of one type are called together; the order across types must not change for it, and a
// component filed under a base type's entry still gets its own hooks.
TEST_F(HookOrder, TypesTakeTurnsInCreationOrderAndEachComponentRunsItsOwnHook) {
  SceneObject& a = world.CreateObject("A");
  SceneObject& b = world.CreateObject("B");
  SceneObject& c = world.CreateObject("C");
  SceneObject& d = world.CreateObject("D");
  a.AddComponent<Recorder>();
  b.AddComponent<Recorder>();
  c.AddComponent<PhysicsRecorder>();
  // D holds a PhysicsRecorder filed as a Recorder. The checks below expect its frame hook but name
  // only C and A for physics steps.
  d.AddComponent(std::make_unique<PhysicsRecorder>(), zarq::TypeOf<Recorder>());
  // A second component on A, created after all the others. That is why A comes after C in each
  // physics step and appears both first and last among the frame hooks.
  a.AddComponent<PhysicsRecorder>();
  // Starts every component without any time passing, so the physics steps of the next frame reach
  // them.
  world.Step(0.0);
  Take();

  world.Step(0.1);  // several physics steps
  std::vector<std::string> steps, frames;
  for (const std::string& entry : Take()) {
    if (entry.ends_with(".Physics")) steps.push_back(entry);
    // The dot matters: without it the AfterFrame entries would match too.
    if (entry.ends_with(".Frame")) frames.push_back(entry);
  }
  ASSERT_GE(steps.size(), 2u);
  // Each physics step calls C and then A before the next step begins, so the entries alternate.
  // Finishing all of C's steps first would fail at index 1.
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(steps[i], i % 2 == 0 ? "C.Physics" : "A.Physics") << i;
  EXPECT_THAT(frames, ElementsAre("A.Frame", "B.Frame", "C.Frame", "D.Frame", "A.Frame"));
}

TEST_F(HookOrder, ComponentsAddedDuringAFrameStartInTheNextOne) {
  SceneObject& adder = world.CreateObject("K");
  auto& add = adder.AddComponent<Recorder>();
  SceneObject& shown = world.CreateObject("S");
  SceneObject& hidden = world.CreateObject("H");
  hidden.SetShown(false);
  world.Step(kFrame);
  Take();

  // One component goes to a shown object and one to a hidden one, both in the middle of the
  // frame's hooks. Only the first is created and enabled there and then.
  add.onFrame = [&](Recorder& self) {
    shown.AddComponent<Recorder>();
    hidden.AddComponent<Recorder>();
    self.onFrame = nullptr;
  };
  world.Step(kFrame);
  // S gets neither its frame hook nor its after-frame hook in this frame, although K.AfterFrame is
  // still to come when it is added: it hasn't started.
  EXPECT_THAT(Take(), ElementsAre("K.Frame", "S.Created", "S.Enabled", "K.AfterFrame"));

  world.Step(kFrame);
  // The start comes before any frame hook of the step, even that of K, which has long been
  // running.
  EXPECT_THAT(Take(), ElementsAre("S.Start", "K.Frame", "S.Frame", "K.AfterFrame", "S.AfterFrame"));

  hidden.SetShown(true);
  EXPECT_THAT(Take(), ElementsAre("H.Created", "H.Enabled"));
  world.Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("H.Start", "K.Frame", "S.Frame", "H.Frame", "K.AfterFrame",
                                  "S.AfterFrame", "H.AfterFrame"));
}

TEST_F(HookOrder, ReparentingUnderAHiddenObjectDisablesAndBackEnables) {
  SceneObject& hiddenParent = world.CreateObject("P");
  hiddenParent.SetShown(false);
  SceneObject& a = world.CreateObject("A");
  a.AddComponent<Recorder>();
  world.Step(kFrame);
  Take();

  // The component's own flag and A's own flag don't change. Moving under a hidden parent is enough
  // to disable it, and SetParent calls the hook itself.
  a.SetParent(&hiddenParent);
  EXPECT_THAT(Take(), ElementsAre("A.Disabled"));
  a.SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("A.Enabled"));
}

}  // namespace

// A hook that changes a later member of its own type's run: the rest of the run sees the
// change at once, and the members after it still run.
TEST_F(HookOrder, ChangesMadeDuringARunOfOneTypeReachTheRestOfTheRun) {
  // Four recorders A to D run in that order. A's frame hook applies the change to C, so B stands
  // between the one that makes the change and the one it meets, and D shows that the run goes on
  // behind it.
  struct Case {
    const char* name;
    std::function<void(World&, Recorder&)> change;
    std::vector<std::string> frame;  // the frame's entries up to the first after-frame hook
  };
  const std::vector<Case> cases = {
      {"disabled",
       [](World&, Recorder& c) { c.SetEnabled(false); },
       {"A.Frame", "C.Disabled", "B.Frame", "D.Frame"}},
      {"hidden",
       [](World&, Recorder& c) { c.object().SetShown(false); },
       {"A.Frame", "C.Disabled", "B.Frame", "D.Frame"}},
      {"object destroyed",  // runs to the end of the frame
       [](World& w, Recorder& c) { w.Destroy(c.object()); },
       {"A.Frame", "B.Frame", "C.Frame", "D.Frame"}},
      {"component destroyed",
       [](World& w, Recorder& c) { w.Destroy(c); },
       {"A.Frame", "B.Frame", "C.Frame", "D.Frame"}},
      {"re-enabled after disabling",
       [](World&, Recorder& c) {
         c.SetEnabled(false);
         c.SetEnabled(true);
       },
       {"A.Frame", "C.Disabled", "C.Enabled", "B.Frame", "C.Frame", "D.Frame"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A world of its own for each case, so nothing disabled or destroyed in one carries over to
    // the next. Its recorders still write to the fixture's journal.
    World run;
    std::vector<Recorder*> recorders;
    for (const char* name : {"A", "B", "C", "D"})
      recorders.push_back(&run.CreateObject(name).AddComponent<Recorder>());
    run.Step(kFrame);
    Take();

    // C, the third of the four.
    Recorder& target = *recorders[2];
    recorders[0]->onFrame = [&](Recorder& self) {
      test.change(run, target);
      self.onFrame = nullptr;
    };
    run.Step(kFrame);
    std::vector<std::string> frame = Take();
    // Cuts the list off at the first after-frame hook. The rest differs from case to case, since a
    // destroyed object also notes its teardown there.
    frame.erase(std::find(frame.begin(), frame.end(), "A.AfterFrame"), frame.end());
    EXPECT_EQ(frame, test.frame);
  }
}

namespace {

// Makes many objects as soon as it is enabled: more than the world has room for so far.
class Spawner : public Component {
 public:
  void OnEnabled() override {
    // Runs in the middle of the walk that shows the tree, so the world's lists have to grow while
    // they are in use.
    for (int i = 0; i < 500; ++i) world().CreateObject("Spawned");
  }
};

}  // namespace

// Showing a tree walks lists of its objects, which the world keeps from call to call and sizes
// as objects are made: objects made by a hook of the walk must not move them under it.
TEST_F(HookOrder, ObjectsMadeWhileATreeIsShownLeaveTheRestOfTheTreeToBeShown) {
  SceneObject& stage = world.CreateObject("Stage");
  stage.SetShown(false);
  // The spawner comes first under the stage, so A and B are still to be visited when it makes its
  // objects. The stage is hidden, which holds the spawner back until SetShown.
  world.CreateObject("First", &stage).AddComponent<Spawner>();
  world.CreateObject("A", &stage).AddComponent<Recorder>();
  world.CreateObject("B", &stage).AddComponent<Recorder>();
  world.Step(kFrame);
  Take();

  stage.SetShown(true);
  EXPECT_THAT(Take(), ElementsAre("A.Created", "A.Enabled", "B.Created", "B.Enabled"));
  // The 500 spawned objects and the four of the tree make 504, so the spawner did run.
  EXPECT_GE(world.objectCount(), 503u);
}
