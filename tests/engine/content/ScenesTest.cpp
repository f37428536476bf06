// Scenes by name: when a load happens within the frame, what an asynchronous load reports
// while it is held, who survives a load and what the others receive, what a broken scene
// leaves behind, and when scene-wide lookups resolve. Hooks are checked as whole sequences.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Platform.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/content/TypeRegistry.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogText.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zarq::Ref;
using zarq::SceneObject;

// One Step of this length gives each started probe one OnFrame call, so the tests count steps and
// frames as the same thing.
constexpr double kFrame = 1.0 / 60.0;

// Notes "Object.Hook"; with `loadScene` set it asks for that scene in its first frame.
class SceneProbe : public zarq::Component {
 public:
  // Shared by all probes and owned by the fixture that is running. While it is null, hooks note
  // nothing.
  static inline std::vector<std::string>* journal = nullptr;
  // Also a described field, so content can set it; Scenes/Broken.json fails because its value for
  // this field is not an int32.
  int frames = 0;
  std::string loadScene;

  void OnCreated() override { Note("Created"); }
  void OnStart() override { Note("Start"); }
  void OnFrame() override {
    Note("Frame");
    ++frames;
    // Empties the field before Load is called, so the request is made once. If the name stayed,
    // the probe would ask again in each later frame it lived through.
    if (!loadScene.empty())
      world().service<zarq::Scenes>().Load(std::exchange(loadScene, std::string()));
  }
  void OnDestroyed() override { Note("Destroyed"); }
  // Writes the object's full path, such as "Alpha/Child.Created", so a child is told apart from a
  // root of the same name and the order between parent and child can be read off.
  void Note(const char* hook) const {
    if (journal) journal->push_back(object().path() + "." + hook);
  }
  static void Describe(zarq::TypeBuilder<SceneProbe>& type) {
    type.Field("frames", &SceneProbe::frames).Field("loadScene", &SceneProbe::loadScene);
  }
};
ZARQ_REGISTER(SceneProbe);

// Holds what scene-wide lookups found, and notes whether it had them by its first hook.
class SceneSeeker : public zarq::Component {
 public:
  Ref<SceneObject> byName;
  Ref<SceneProbe> probeByName;
  Ref<SceneObject> byTag;
  Ref<SceneObject> byType;
  Ref<SceneProbe> probeByType;
  Ref<SceneObject> hidden;
  Ref<SceneObject> later;
  Ref<SceneObject> local;
  // Not described as a field, so content cannot set it; a true value can come from the hook alone.
  bool hadTargetWhenCreated = false;

  // Leaves out `hidden` and `later`, which are expected to be empty at this point; including them
  // would make the result false in a correct load.
  void OnCreated() override { hadTargetWhenCreated = byName && probeByName && byTag && byType; }
  static void Describe(zarq::TypeBuilder<SceneSeeker>& type) {
    type.Field("byName", &SceneSeeker::byName)
        .Field("probeByName", &SceneSeeker::probeByName)
        .Field("byTag", &SceneSeeker::byTag)
        .Field("byType", &SceneSeeker::byType)
        .Field("probeByType", &SceneSeeker::probeByType)
        .Field("hidden", &SceneSeeker::hidden)
        .Field("later", &SceneSeeker::later)
        .Field("local", &SceneSeeker::local);
  }
};
ZARQ_REGISTER(SceneSeeker);

// Has the same name as the service it tests, so inside the fixture the service must be written as
// zarq::Scenes.
class Scenes : public ::testing::Test {
 protected:
  // The journal is connected before the world exists, so no hook can run unrecorded. The scenes
  // loaded by name below come from the "scenes" fixture content.
  Scenes() {
    SceneProbe::journal = &journal_;
    zarq::PlatformOptions options;
    options.content = zarq::test::FixtureContent("scenes");
    world_ = zarq::MakeWorld(options);
  }
  // The world goes first, while journal_ can still take notes from objects being destroyed. The
  // static pointer outlives the fixture, so it is cleared before the vector it points to
  // disappears.
  ~Scenes() override {
    world_.reset();
    SceneProbe::journal = nullptr;
  }

  zarq::Scenes& scenes() { return world_->service<zarq::Scenes>(); }
  // Returns the hooks noted since the last call and leaves the journal empty. A call whose result
  // is dropped discards the set-up's hooks, so the next check sees its own step and nothing
  // earlier.
  std::vector<std::string> Take() { return std::exchange(journal_, {}); }
  std::vector<std::string> RootNames() const {
    std::vector<std::string> names;
    for (const SceneObject* root : world_->roots()) names.push_back(root->name);
    return names;
  }
  std::string LogText() const { return zarq::test::LogText(world_->log()); }
  // Returns a reference, so there is nothing to give back when the probe is missing, and the
  // ASSERT macros work in void functions alone. It records the failure with the path and then
  // aborts.
  SceneProbe& Probe(const char* path) const {
    SceneObject* object = world_->FindByPath(path);
    if (!object || !object->GetComponent<SceneProbe>()) {
      ADD_FAILURE() << "no probe at " << path;
      std::abort();
    }
    return *object->GetComponent<SceneProbe>();
  }

  std::vector<std::string> journal_;
  std::unique_ptr<zarq::World> world_;
};

TEST_F(Scenes, LoadNowBringsTheSceneInAtOnce) {
  ASSERT_TRUE(scenes().LoadNow("First")) << LogText();
  EXPECT_EQ(scenes().activeScene(), "First");
  EXPECT_THAT(RootNames(), ElementsAre("Keeper", "Alpha"));
  EXPECT_THAT(Take(), ElementsAre("Keeper.Created", "Alpha.Created", "Alpha/Child.Created"));
  // OnStart waits for the first step after creation, and the starts of the whole scene come before
  // its first OnFrame. Parents precede their children in each group.
  world_->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("Keeper.Start", "Alpha.Start", "Alpha/Child.Start",
                                  "Keeper.Frame", "Alpha.Frame", "Alpha/Child.Frame"));
}

TEST_F(Scenes, ALoadAskedForDuringAFrameHappensAtItsEnd) {
  ASSERT_TRUE(scenes().LoadNow("First")) << LogText();
  world_->Step(kFrame);
  Take();
  // Alpha is chosen because Alpha/Child runs after it in the same frame: the child's Frame note
  // shows that the request did not cut the frame short.
  Probe("Alpha").loadScene = "Second";
  world_->Step(kFrame);
  // The rest of the frame runs in the old scene; the old objects go, children first, and
  // then the new ones arrive.
  EXPECT_THAT(Take(),
              ElementsAre("Keeper.Frame", "Alpha.Frame", "Alpha/Child.Frame", "Keeper.Destroyed",
                          "Alpha/Child.Destroyed", "Alpha.Destroyed", "Beta.Created"));
  EXPECT_EQ(scenes().activeScene(), "Second");
  EXPECT_THAT(RootNames(), ElementsAre("Beta"));
}

TEST_F(Scenes, ObjectsThatSurviveKeepTheirStateAndTheirFrames) {
  ASSERT_TRUE(scenes().LoadNow("First")) << LogText();
  // Marks Keeper alone. Alpha and its child stay unmarked and must go with the old scene.
  world_->FindByPath("Keeper")->SurviveSceneLoads();
  world_->Step(kFrame);
  world_->Step(kFrame);
  Take();

  scenes().Load("Second");
  world_->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("Keeper.Frame", "Alpha.Frame", "Alpha/Child.Frame",
                                  "Alpha/Child.Destroyed", "Alpha.Destroyed", "Beta.Created"));
  EXPECT_THAT(RootNames(), ElementsAre("Keeper", "Beta"));
  // Two steps before the load and the one that performed it, so the count carried over instead of
  // starting again.
  EXPECT_EQ(Probe("Keeper").frames, 3);
  world_->Step(kFrame);
  // Beta was created at the end of the previous step and starts in this one. Keeper has no second
  // Start, since it is the same object as before.
  EXPECT_THAT(Take(), ElementsAre("Beta.Start", "Keeper.Frame", "Beta.Frame"));
  EXPECT_EQ(Probe("Keeper").frames, 4);

  // A survivor survives every load, not just the first.
  ASSERT_TRUE(scenes().LoadNow("First")) << LogText();
  // First brings its own Keeper, so two roots now share the name and a lookup by path could not
  // tell them apart. The next check therefore takes the root at index 0, whose 4 frames show it to
  // be the survivor.
  EXPECT_THAT(RootNames(), ElementsAre("Keeper", "Keeper", "Alpha"));
  EXPECT_EQ(world_->roots()[0]->GetComponent<SceneProbe>()->frames, 4);
}

TEST_F(Scenes, AnAsyncLoadStopsAtNineTenthsWhileHeldAndActivatesInTheFrameItIsAllowed) {
  ASSERT_TRUE(scenes().LoadNow("First")) << LogText();
  world_->Step(kFrame);
  Take();

  std::shared_ptr<zarq::SceneLoad> load = scenes().LoadAsync("Second");
  // Set before the first step, since a load that is allowed to activate could do so at the end of
  // that step. Progress is still 0 here: nothing counts as prepared until a frame has run.
  load->allowActivation = false;
  EXPECT_EQ(load->progress(), 0.0f);
  EXPECT_FALSE(load->isDone());
  // Several frames show that the hold has no time limit. The missing Beta.Created matters as well:
  // a prepared scene must not run hooks or appear among the roots while it is held.
  for (int frame = 0; frame < 4; ++frame) {
    world_->Step(kFrame);
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(scenes().activeScene(), "First");
    EXPECT_THAT(RootNames(), ElementsAre("Keeper", "Alpha"));
    EXPECT_THAT(Take(), ElementsAre("Keeper.Frame", "Alpha.Frame", "Alpha/Child.Frame"));
  }

  load->allowActivation = true;
  EXPECT_EQ(scenes().activeScene(), "First");  // not before the end of the frame
  world_->Step(kFrame);
  EXPECT_THAT(Take(),
              ElementsAre("Keeper.Frame", "Alpha.Frame", "Alpha/Child.Frame", "Keeper.Destroyed",
                          "Alpha/Child.Destroyed", "Alpha.Destroyed", "Beta.Created"));
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(scenes().activeScene(), "Second");
}

TEST_F(Scenes, AWorldEndingWhileALoadIsHeldFreesThePreparedScene) {
  ASSERT_TRUE(scenes().LoadNow("First")) << LogText();
  // The test shares ownership of the handle, so it can still be read after the world has ended. It
  // must then say the load is not done, because the scene never became active.
  std::shared_ptr<zarq::SceneLoad> load = scenes().LoadAsync("Second");
  load->allowActivation = false;
  world_->Step(kFrame);
  // Makes sure there is a prepared scene to free; without it the test could pass with nothing
  // held.
  ASSERT_EQ(load->progress(), 0.9f);
  world_.reset();  // the sanitizers watch this
  EXPECT_FALSE(load->isDone());
}

TEST_F(Scenes, ASceneWithAContentErrorLeavesTheCurrentSceneUntouched) {
  enum class How { Now, AtFrameEnd, Async };
  // The three ways of asking must fail alike. LoadNow("First") gives each turn a fresh starting
  // scene, and the log is cleared so that the count of two lines covers the failed load and
  // nothing from earlier turns.
  for (How how : {How::Now, How::AtFrameEnd, How::Async}) {
    SCOPED_TRACE(static_cast<int>(how));
    ASSERT_TRUE(scenes().LoadNow("First")) << LogText();
    world_->Step(kFrame);
    Take();
    world_->log().Clear();
    const std::size_t objects = world_->objectCount();
    const int framesBefore = Probe("Alpha").frames;

    std::shared_ptr<zarq::SceneLoad> load;
    if (how == How::Now) {
      // LoadNow reports the failure at once, while the other two fail within the step below. The
      // checks come after that step so that they suit all three.
      EXPECT_FALSE(scenes().LoadNow("Broken"));
    } else if (how == How::AtFrameEnd) {
      scenes().Load("Broken");
    } else {
      load = scenes().LoadAsync("Broken");
    }
    world_->Step(kFrame);
    EXPECT_THAT(Take(), ElementsAre("Keeper.Frame", "Alpha.Frame", "Alpha/Child.Frame"));
    EXPECT_EQ(scenes().activeScene(), "First");
    EXPECT_THAT(RootNames(), ElementsAre("Keeper", "Alpha"));
    EXPECT_EQ(world_->objectCount(), objects);
    EXPECT_EQ(Probe("Alpha").frames, framesBefore + 1);
    EXPECT_EQ(world_->log().lines().size(), 2u) << LogText();
    EXPECT_TRUE(world_->log().Contains(
        "CONTENT: Scenes/Broken.json: /objects/1/components/0/frames: expected an int32"))
        << LogText();
    EXPECT_TRUE(
        world_->log().Contains(R"(the scene "Broken" could not be loaded; staying in "First")"))
        << LogText();
    // The asynchronous request alone has a handle. Failing also counts as done, so code that waits
    // on isDone() must look at failed() too.
    if (load) {
      EXPECT_TRUE(load->isDone());
      EXPECT_TRUE(load->failed());
    }
    // A further frame shows that the failed request is not still waiting to act later.
    world_->Step(kFrame);
    EXPECT_THAT(Take(), ElementsAre("Keeper.Frame", "Alpha.Frame", "Alpha/Child.Frame"));
  }
}

TEST_F(Scenes, SceneWideLookupsResolveWhenTheSceneActivatesAndAfterALaterSpawn) {
  ASSERT_TRUE(scenes().LoadNow("Finds")) << LogText();
  SceneObject* seekerObject = world_->FindByPath("Seeker");
  ASSERT_NE(seekerObject, nullptr);
  const SceneSeeker& seeker = *seekerObject->GetComponent<SceneSeeker>();
  SceneObject* target = world_->FindByPath("Holder/Target");
  ASSERT_NE(target, nullptr);

  EXPECT_EQ(seeker.byName.get(), target);
  EXPECT_EQ(seeker.probeByName.get(), target->GetComponent<SceneProbe>());
  EXPECT_EQ(seeker.byTag.get(), world_->FindByPath("Holder/Goal"));
  EXPECT_EQ(seeker.byType.get(), target);  // the first in hierarchy order
  EXPECT_EQ(seeker.probeByType.get(), target->GetComponent<SceneProbe>());
  EXPECT_EQ(seeker.local.get(), world_->FindByPath("Holder"));
  EXPECT_TRUE(seeker.hadTargetWhenCreated);
  // A hidden object is not found, and nothing of that name is there yet for `later`.
  EXPECT_EQ(seeker.hidden.get(), nullptr);
  EXPECT_EQ(seeker.later.get(), nullptr);
  // The two pending lookups are `hidden` and `later`; unresolved ones are kept rather than treated
  // as errors.
  EXPECT_EQ(world_->service<zarq::Resources>().pendingFindCount(), 2u);

  // The new object fills `later` within the call, with no step in between. That leaves `hidden` as
  // the one still pending.
  SceneObject* spawned = world_->service<zarq::Resources>().Spawn("Latecomer");
  ASSERT_NE(spawned, nullptr) << LogText();
  EXPECT_EQ(seeker.later.get(), spawned);
  EXPECT_EQ(world_->service<zarq::Resources>().pendingFindCount(), 1u);

  // Once the seeker is gone, its lookups are dropped rather than filled in.
  scenes().Load("Second");
  world_->Step(kFrame);
  world_->service<zarq::Resources>().Spawn("Latecomer");
  EXPECT_EQ(world_->service<zarq::Resources>().pendingFindCount(), 0u);
}

}  // namespace
