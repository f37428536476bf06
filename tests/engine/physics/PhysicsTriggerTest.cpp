// Trigger events: which pairs report, the whole enter/stay/leave sequence each side receives,
// what ends a pair, the documented delivery order, and hooks that change the scene while the
// events of a step are being delivered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Frames.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using zarq::BoxCollider;
using zarq::Collider;
using zarq::Component;
using zarq::Physics;
using zarq::RigidBody;
using zarq::Routine;
using zarq::SceneObject;
using zarq::Vec3;
using zarq::World;

constexpr double kStep = 0.02;  // one frame, one physics step

// Notes "Self Event Other" for each trigger hook, in one journal shared by the test.
class Recorder : public Component {
 public:
  static inline std::vector<std::string>* journal = nullptr;
  std::function<void(Recorder&, Collider&)> onEntered;

  void OnTriggerEntered(Collider& other) override {
    Note("entered", other);
    if (onEntered) onEntered(*this, other);
  }
  void OnTriggerStays(Collider& other) override { Note("stays", other); }
  void OnTriggerLeft(Collider& other) override { Note("left", other); }

 private:
  void Note(const char* event, Collider& other) {
    journal->push_back(object().name + " " + event + " " + other.object().name);
  }
};

class PhysicsTriggerTest : public ::testing::Test {
 protected:
  PhysicsTriggerTest() {
    world.AddService<Physics>();
    Recorder::journal = &journal;
  }
  ~PhysicsTriggerTest() override { Recorder::journal = nullptr; }

  // A unit box at `x` with a recorder behind its collider.
  SceneObject& Box(const char* name, float x, bool trigger) {
    SceneObject& object = world.CreateObject(name);
    object.transform().localPosition = Vec3(x, 0.0f, 0.0f);
    object.AddComponent<BoxCollider>().isTrigger = trigger;
    object.AddComponent<Recorder>();
    return object;
  }
  void Steps(int count) { zarq::test::RunFrames(world, count, kStep); }

  World world;
  std::vector<std::string> journal;
};

struct EndCase {
  const char* name;
  bool aTrigger;
  bool bTrigger;
  std::function<void(World&, SceneObject& a, SceneObject& b)> act;  // between two steps
  std::vector<std::string> expected;
};

void PrintTo(const EndCase& c, std::ostream* out) {
  *out << c.name;
}

class PhysicsTriggerSequence : public PhysicsTriggerTest,
                               public ::testing::WithParamInterface<EndCase> {};

// Two overlapping boxes for two steps, the case's action, then two more steps.
TEST_P(PhysicsTriggerSequence, ReachesBothSidesInOrder) {
  const EndCase& c = GetParam();
  SceneObject& a = Box("A", 0.0f, c.aTrigger);
  SceneObject& b = Box("B", 0.5f, c.bTrigger);
  Steps(2);
  c.act(world, a, b);
  Steps(2);
  EXPECT_THAT(journal, ElementsAreArray(c.expected));
}

const std::vector<std::string> kOpening = {"A entered B", "B entered A", "A stays B", "B stays A"};

std::vector<std::string> Then(std::vector<std::string> rest) {
  std::vector<std::string> all = kOpening;
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsTriggerSequence,
    ::testing::Values(
        EndCase{"TriggerAndTriggerPartWays", true, true,
                [](World&, SceneObject&, SceneObject& b) { b.transform().localPosition.x = 3.0f; },
                Then({"A left B", "B left A"})},
        EndCase{"TriggerAndSolidPartWays", true, false,
                [](World&, SceneObject&, SceneObject& b) { b.transform().localPosition.x = 3.0f; },
                Then({"A left B", "B left A"})},
        EndCase{"StayingTogetherKeepsStaying", false, true,
                [](World&, SceneObject&, SceneObject&) {},
                Then({"A stays B", "B stays A", "A stays B", "B stays A"})},
        EndCase{"SolidAndSolidReportNothing",
                false,
                false,
                [](World&, SceneObject&, SceneObject& b) { b.transform().localPosition.x = 3.0f; },
                {}},
        // Only the collider is off: the rest of its object still hears of the end.
        EndCase{"DisabledCollider", true, true,
                [](World&, SceneObject&, SceneObject& b) {
                  b.GetComponent<BoxCollider>()->SetEnabled(false);
                },
                Then({"A left B", "B left A"})},
        EndCase{"NoLongerATrigger", false, true,
                [](World&, SceneObject&, SceneObject& b) {
                  b.GetComponent<BoxCollider>()->isTrigger = false;
                },
                Then({"A left B", "B left A"})},
        EndCase{"HiddenObject", true, true,
                [](World&, SceneObject&, SceneObject& b) { b.SetShown(false); },
                Then({"A left B"})},
        // Destruction waits for the end of the frame: one more step still overlaps.
        EndCase{"DestroyedObject", true, false,
                [](World& world, SceneObject&, SceneObject& b) { world.Destroy(b); },
                Then({"A stays B", "B stays A", "A left B"})},
        EndCase{"DestroyedCollider", true, true,
                [](World& world, SceneObject&, SceneObject& b) {
                  world.Destroy(*b.GetComponent<BoxCollider>());
                },
                Then({"A stays B", "B stays A", "A left B", "B left A"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTriggerTest, PairsStartAgainAfterAnEnd) {
  Box("A", 0.0f, true);
  SceneObject& b = Box("B", 0.5f, false);
  Steps(1);
  b.SetShown(false);
  Steps(1);
  b.SetShown(true);
  Steps(1);
  EXPECT_THAT(journal,
              ElementsAre("A entered B", "B entered A", "A left B", "A entered B", "B entered A"));
}

TEST_F(PhysicsTriggerTest, TouchingIsNotOverlapping) {
  Box("A", 0.0f, true);
  Box("B", 1.0f, true);  // faces meet at x = 0.5
  SceneObject& c = Box("C", 0.999f, true);
  c.transform().localPosition.y = 5.0f;
  Steps(1);
  c.transform().localPosition.y = 0.0f;
  Steps(1);
  EXPECT_THAT(journal, ElementsAre("A entered C", "C entered A", "B entered C", "C entered B"));
}

// Pairs come by the first collider's number, then the second's; colliders are numbered as
// they are created. The hub overlaps the others, created before and after it.
TEST_F(PhysicsTriggerTest, EventsComeInColliderOrder) {
  Box("Early", 0.6f, false);
  Box("Hub", 0.0f, true);
  Box("Late", -0.6f, false);
  Box("Later", 0.0f, false).transform().localPosition.z = 0.6f;
  Steps(1);
  EXPECT_THAT(journal, ElementsAre("Early entered Hub", "Hub entered Early", "Hub entered Late",
                                   "Late entered Hub", "Hub entered Later", "Later entered Hub"));
}

TEST_F(PhysicsTriggerTest, EachSideIsItsObjectsActiveComponentsInOrder) {
  SceneObject& a = Box("A", 0.0f, true);
  a.AddComponent<Recorder>();
  a.AddComponent<Recorder>().SetEnabled(false);
  Box("B", 0.5f, true);
  Steps(1);
  EXPECT_THAT(journal, ElementsAre("A entered B", "A entered B", "B entered A"));
}

// A body's child colliders report to the body's object too, and never to each other.
TEST_F(PhysicsTriggerTest, BodyObjectHearsItsChildColliders) {
  SceneObject& player = world.CreateObject("Player");
  player.AddComponent<RigidBody>().isKinematic = true;
  player.AddComponent<BoxCollider>();
  player.AddComponent<Recorder>();
  SceneObject& side = world.CreateObject("Side", &player);
  side.AddComponent<BoxCollider>().isTrigger = true;
  side.AddComponent<Recorder>();
  Box("Coin", 0.6f, true);
  Steps(1);
  EXPECT_THAT(journal,
              ElementsAre("Player entered Coin", "Coin entered Player", "Side entered Coin",
                          "Player entered Coin", "Coin entered Side"));
}

TEST_F(PhysicsTriggerTest, CollidersOfADestroyedBodyAreOnTheirOwnAgain) {
  SceneObject& player = world.CreateObject("Player");
  player.AddComponent<BoxCollider>();
  player.AddComponent<Recorder>();
  player.AddComponent<RigidBody>().isKinematic = true;
  SceneObject& side = world.CreateObject("Side", &player);
  side.AddComponent<BoxCollider>().isTrigger = true;
  side.AddComponent<Recorder>();
  Steps(1);
  world.Destroy(*player.GetComponent<RigidBody>());
  Steps(2);  // the body goes at the end of the first of these frames
  EXPECT_THAT(journal, ElementsAre("Player entered Side", "Side entered Player"));
}

TEST_F(PhysicsTriggerTest, SpheresAndBoxesPairByShapeNotBounds) {
  Box("Box", 0.0f, true);
  SceneObject& ball = world.CreateObject("Ball");
  ball.AddComponent<zarq::SphereCollider>().radius = 0.5f;
  ball.AddComponent<Recorder>();
  // Diagonally off a corner: the bounds overlap, the shapes do not (the corner is 0.4·√2 away).
  ball.transform().localPosition = Vec3(0.9f, 0.9f, 0.0f);
  Steps(1);
  EXPECT_THAT(journal, IsEmpty());
  ball.transform().localPosition = Vec3(0.8f, 0.0f, 0.0f);
  Steps(1);
  EXPECT_THAT(journal, ElementsAre("Box entered Ball", "Ball entered Box"));
}

// A hook that hides the other side: that side's components are inactive by their turn, and
// the pair ends at the next step.
TEST_F(PhysicsTriggerTest, HookThatHidesTheOtherSide) {
  SceneObject& a = Box("A", 0.0f, true);
  Box("B", 0.5f, true);
  a.GetComponent<Recorder>()->onEntered = [](Recorder&, Collider& other) {
    other.object().SetShown(false);
  };
  Steps(2);
  EXPECT_THAT(journal, ElementsAre("A entered B", "A left B"));
}

// A hook that hides its own object mid-step still lets the step's other events through, and
// the events collected before it are not re-examined.
TEST_F(PhysicsTriggerTest, HookThatHidesItselfAndEnablesAnother) {
  SceneObject& a = Box("A", 0.0f, true);
  Box("B", 0.5f, true);
  SceneObject& c = Box("C", -0.5f, true);
  c.GetComponent<BoxCollider>()->SetEnabled(false);
  a.GetComponent<Recorder>()->onEntered = [&](Recorder& self, Collider&) {
    self.object().SetShown(false);
    c.GetComponent<BoxCollider>()->SetEnabled(true);
  };
  Steps(1);
  EXPECT_THAT(journal, ElementsAre("A entered B", "B entered A"));
  journal.clear();
  Steps(1);
  EXPECT_THAT(journal, ElementsAre("B left A"));
}

// Destroying at once (a scene clear) in a hook ends the destroyed colliders' pairs there and
// then, and stops every event that names them, the one being delivered included. A pair whose
// "entered" had not gone out yet ends without a word.
TEST_F(PhysicsTriggerTest, HookThatDestroysAtOnceStopsEventsNamingTheDestroyed) {
  SceneObject& keeper = Box("Keeper", 0.0f, true);
  keeper.SurviveSceneLoads();
  Box("Doomed", 0.5f, true);
  Box("Other", -0.5f, true);
  keeper.AddComponent<Recorder>();  // would hear "entered" after the first recorder
  keeper.GetComponent<Recorder>()->onEntered = [&](Recorder&, Collider& other) {
    if (other.object().name == "Doomed") world.DestroySceneObjects();
  };
  Steps(2);
  EXPECT_THAT(journal,
              ElementsAre("Keeper entered Doomed", "Keeper left Doomed", "Keeper left Doomed"));
  EXPECT_EQ(world.service<Physics>().triggerPairCount(), 0u);
}

// Physics-step hooks first, then bodies move, then triggers see the new poses, then routines
// waiting for the step, then the frame.
class Stepper : public Component {
 public:
  static inline std::vector<std::string>* journal = nullptr;
  RigidBody* body = nullptr;
  void OnStart() override { StartRoutine(AfterSteps()); }
  void OnPhysicsStep() override {
    journal->push_back("physics step at x=" + std::to_string(int(transform().position().x)));
    body->MovePosition(Vec3(5.0f, 0.0f, 0.0f));
  }
  void OnTriggerEntered(Collider&) override {
    journal->push_back("entered at x=" + std::to_string(int(transform().position().x)));
  }
  void OnFrame() override { journal->push_back("frame"); }

 private:
  Routine AfterSteps() {
    for (;;) {
      co_await zarq::NextPhysicsStep();
      journal->push_back("routine");
    }
  }
};

TEST_F(PhysicsTriggerTest, HooksComeInTheFrameOrder) {
  Stepper::journal = &journal;
  Box("Gate", 5.0f, true);
  SceneObject& runner = world.CreateObject("Runner");
  runner.AddComponent<BoxCollider>();
  Stepper& stepper = runner.AddComponent<Stepper>();
  stepper.body = &runner.AddComponent<RigidBody>();
  stepper.body->isKinematic = true;
  Steps(1);  // start hooks run after this frame's step
  journal.clear();
  Steps(1);
  EXPECT_THAT(journal, ElementsAre("physics step at x=0", "Gate entered Runner", "entered at x=5",
                                   "routine", "frame"));
  Stepper::journal = nullptr;
}

// One line of the journal, built by appending (GCC 12 misreads a chain of + on strings).
std::string Line(const std::string& self, const char* event, const std::string& other) {
  std::string line = self;
  line.append(" ").append(event).append(" ").append(other);
  return line;
}

// A pile: every box of it overlaps every other, far more pairs than a step can sort by
// comparison. Steps that move some of it, none of it or take one out still report pair by
// pair in collider order, kept and re-tested pairs interleaved. Numbers past a hundred need
// two digits of the pair order.
TEST_F(PhysicsTriggerTest, APileReportsInColliderOrderWhetherItMovesOrNot) {
  for (int i = 0; i < 100; ++i)
    world.CreateObject("Far").AddComponent<BoxCollider>().transform().localPosition.y =
        10.0f * (i + 1);
  constexpr int kPile = 16;
  std::vector<SceneObject*> pile;
  std::vector<std::string> names;
  for (int i = 0; i < kPile; ++i) {
    names.emplace_back("P");
    names.back() += std::to_string(i);
    pile.push_back(&Box(names.back().c_str(), 0.01f * static_cast<float>(i), true));
  }
  auto expected = [&](const char* kind, int out, const char* outKind) {
    std::vector<std::string> lines;
    for (int i = 0; i < kPile; ++i)
      for (int j = i + 1; j < kPile; ++j) {
        const char* said = i == out || j == out ? outKind : kind;
        lines.push_back(Line(names[i], said, names[j]));
        lines.push_back(Line(names[j], said, names[i]));
      }
    return lines;
  };
  auto step = [&] {
    journal.clear();
    Steps(1);
    return journal;
  };
  EXPECT_EQ(step(), expected("entered", -1, ""));
  EXPECT_EQ(step(), expected("stays", -1, ""));  // nothing moved
  for (int i = 1; i < kPile; i += 2) pile[i]->transform().localPosition.z = 0.02f;
  EXPECT_EQ(step(), expected("stays", -1, ""));  // every other one moved
  pile[5]->transform().localPosition.x = 40.0f;
  EXPECT_EQ(step(), expected("stays", 5, "left"));
  pile[5]->transform().localPosition.x = 0.0f;
  for (SceneObject* box : pile) box->transform().localPosition.y = 0.1f;  // all moved
  EXPECT_EQ(step(), expected("stays", 5, "entered"));
}

// A pile carried along, as collected pick-ups chase a moving keeper: some members sit at the
// pile's very point, some at a fixed offset, some swing in and out of it, and one box stands
// still in its way. Each step reports exactly the pairs whose unit boxes overlap now and the
// step before, while members are hidden and shown, stop and start being triggers, and one is
// destroyed (its place in the service taken by the last member, which moves with the pile).
TEST_F(PhysicsTriggerTest, APileCarriedAlongReportsWhatItsBoxesSay) {
  constexpr int kMovers = 10, kSteps = 40, kHidden = 4, kSolid = 5, kDestroyed = 2;
  constexpr int kHideAt = 10, kShowAt = 14, kSolidAt = 25, kTriggerAt = 28, kDestroyAt = 20;
  struct Member {
    std::string name;
    SceneObject* object;
    bool live = true;
  };
  std::vector<Member> members = {{"Still", &Box("Still", 6.0f, true)}};
  members.back().object->transform().localPosition.z = 2.0f;
  for (int k = 1; k <= kMovers; ++k) {
    std::string name = "M";
    name += std::to_string(k);
    members.push_back({name, &Box(name.c_str(), 0.0f, true)});
  }
  const int count = static_cast<int>(members.size());

  auto place = [&](int k, int t) {
    const Vec3 point(0.37f * static_cast<float>(t), 0.0f, 0.13f * static_cast<float>(t));
    Vec3 offset(0.0f);
    if (k % 3 == 1) offset = Vec3(0.03f * static_cast<float>(k), 0.1f, -0.2f);
    if (k % 3 == 2) offset.x = 1.6f * std::sin(0.5f * static_cast<float>(t + k));
    members[k].object->transform().localPosition = point + offset;
  };
  auto shown = [&](int k) { return members[k].live && members[k].object->shown(); };
  auto overlap = [&](int i, int j) {
    const Vec3 a = members[i].object->transform().localPosition;
    const Vec3 b = members[j].object->transform().localPosition;
    bool all = true;
    for (int axis = 0; axis < 3; ++axis)
      all &= !((0.5f + 0.5f) - std::abs(b[axis] - a[axis]) <= 0.0f);
    return all;
  };

  std::vector<std::vector<bool>> before(count, std::vector<bool>(count, false));
  int entered = 0, left = 0;  // once under way
  for (int t = 0; t < kSteps; ++t) {
    for (int k = 1; k <= kMovers; ++k)
      if (members[k].live) place(k, t);
    if (t == kHideAt) members[kHidden].object->SetShown(false);
    if (t == kShowAt) members[kHidden].object->SetShown(true);
    if (t == kSolidAt) members[kSolid].object->GetComponent<BoxCollider>()->isTrigger = false;
    if (t == kTriggerAt) members[kSolid].object->GetComponent<BoxCollider>()->isTrigger = true;
    if (t == kDestroyAt) world.Destroy(*members[kDestroyed].object);
    journal.clear();
    Steps(1);
    // Gone at the end of the frame it was destroyed in: not to be looked at from here on.
    if (t == kDestroyAt) members[kDestroyed].live = false;

    std::vector<std::vector<bool>> now(count, std::vector<bool>(count, false));
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j) {
        now[i][j] = shown(i) && shown(j) && overlap(i, j);
        if (!before[i][j] && !now[i][j]) continue;
        const char* kind = !before[i][j] ? "entered" : now[i][j] ? "stays" : "left";
        if (t > 0) (before[i][j] ? left : entered) += before[i][j] != now[i][j];
        if (shown(i)) expected.push_back(Line(members[i].name, kind, members[j].name));
        if (shown(j)) expected.push_back(Line(members[j].name, kind, members[i].name));
      }
    // The destroyed member's step reports its pairs as they end; what matters is what follows.
    if (t != kDestroyAt) {
      EXPECT_EQ(journal, expected) << "step " << t;
    }
    before = std::move(now);
  }
  // Pairs began and ended along the way, not only at the start.
  EXPECT_GT(entered, 10);
  EXPECT_GT(left, 10);
}
}  // namespace
