// Pick-ups on the track: dollars that chase a collector point, gems and keys that join their
// keepers, sliding pick-ups, on the pick-up templates and the sound table of the runner's
// fixture.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "app/Platform.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "level/GameManager.h"
#include "player/Collector.h"
#include "player/DollarCollect.h"
#include "player/MoveCollectibles.h"
#include "shell/ZarqPrefab.h"
#include "tests/support/Bodies.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"
#include "tests/support/Records.h"

namespace zarq {
namespace {

// Checks pick-ups by making tagged trigger boxes appear on them, running a few frames and reading
// the outcome: parent, kinematic flag, position and recorded sound plays. The scene class builds
// its world in a set order, with the sound switch and players first, then the level director, then
// the keepers. Cases in a table get a new scene each, so play counts start from zero. The fixed
// step of 1/60 s lets the chase and the waiting time be worked out by hand.
constexpr double kFrame = 1.0 / 60.0;

// A level scene reduced to what pick-ups need: the persistent root with sound on, the
// fixture's sound players, a level director and the three keepers.
class CollectScene {
 public:
  CollectScene() {
    world = test::FixtureWorld("runner");
    if (!world->FindService<Physics>()) world->AddService<Physics>();
    auto& root = world->CreateObject("ZarqPrefab").AddComponent<ZarqPrefab>();
    // A new GameDatas for this scene, so switching sound on changes no data shared with another
    // scene.
    root.gameData = AssetRef<GameDatas>(std::make_shared<GameDatas>());
    root.gameData->soundOn = true;
    resources().Spawn("Audio/SoundPlayers");
    // Staged so that `test` is already set when the director goes live.
    SceneObject& director = world->CreateStagedObject("GameManager");
    gameManager = &director.AddComponent<GameManager>();
    gameManager->test = true;
    world->GoLive(director);
    keepers = resources().Spawn("Collectibles/Keepers");
    // Puts the keepers' root 25 units from the pick-ups at z = 5, so a pick-up that shifts on
    // joining shows in the position checks.
    keepers->transform().localPosition = {0.0f, 0.0f, -20.0f};
  }

  Resources& resources() const { return world->service<Resources>(); }

  SceneObject& Spawn(const std::string& path, Vec3 position) {
    SceneObject* made = resources().Spawn(path);
    EXPECT_NE(made, nullptr) << path;
    made->transform().localPosition = position;
    return *made;
  }

  // A trigger box tagged as one of the player's colliders, with a kinematic body of its own.
  SceneObject& Toucher(const std::string& tag, Vec3 position) {
    // Stays staged until tag, position, body and collider are all set, so physics meets the
    // finished object and not an untagged one at the origin. Touchers remain in the world, so a
    // later call adds another box beside the earlier ones.
    SceneObject& object = world->CreateStagedObject(tag);
    object.tag = tag;
    object.transform().localPosition = position;
    object.AddComponent<RigidBody>().isKinematic = true;
    object.AddComponent<BoxCollider>().isTrigger = true;
    world->GoLive(object);
    return object;
  }

  void Run(int frames) { test::RunFrames(*world, frames, kFrame); }
  void RunSeconds(double seconds) { test::RunSeconds(*world, seconds, kFrame); }

  // Plays of the sound table's entry of that name ("Gem" is id 3, "Key" 4, "Dollar" 67).
  int Plays(const std::string& entry) const {
    return test::PlaysOf(*world, "Audio/Effects/" + entry);
  }
  int AllPlays() const {
    // Counts plays of whatever sound. Paired with Plays("Gem") == 1, a total of 1 also proves that
    // no other sound was heard.
    int count = 0;
    for (const SoundEvent& event : world->service<Audio>().sounds())
      if (event.kind == SoundEvent::Kind::Play) ++count;
    return count;
  }

  SceneObject* Keeper(const std::string& name) const { return keepers->Find(name); }

  std::unique_ptr<World> world;
  // This and `keepers` point to objects owned by `world` and are valid only as long as it lives.
  GameManager* gameManager = nullptr;
  SceneObject* keepers = nullptr;
};

using test::Kinematic;

TEST(CollectGemTest, JoinsTheGemKeeperWithOneSoundWhateverTouchesItAndHowOften) {
  struct Case {
    const char* what;
    const char* firstTag;
    Vec3 firstAt;  // where the first toucher arrives; the body follows a few frames later
    bool bodyInSameStep;
  } cases[] = {
      {"the left collector, then the body", "PlayerCollectorColliderLeft", {-0.7f, 0, 5}, false},
      {"the right collector, then the body", "PlayerCollectorColliderRight", {0.7f, 0, 5}, false},
      {"the left collector and the body in one step",
       "PlayerCollectorColliderLeft",
       {-0.7f, 0, 5},
       true},
      {"the body alone, twice", "Player", {0, 0, 5}, false},
  };
  for (const Case& c : cases) {
    CollectScene scene;
    SceneObject& gem = scene.Spawn("Collectibles/Gem", {0, 0, 5});
    scene.Run(2);
    const Vec3 before = gem.transform().position();

    // The collector boxes sit 0.7 to the side, as a real pair would flank the body, and still
    // reach the gem at x = 0.
    scene.Toucher(c.firstTag, c.firstAt);
    // Created before the next frame runs, so both touches fall into the same step.
    if (c.bodyInSameStep) scene.Toucher("Player", {0, 0, 5});
    scene.Run(3);
    EXPECT_EQ(gem.parent(), scene.Keeper("GemKeeper")) << c.what;
    // Joining changes the parent but must keep the world position, although the keeper is
    // elsewhere.
    EXPECT_LT(glm::distance(gem.transform().position(), before), 1e-4f) << c.what;
    EXPECT_TRUE(Kinematic(gem)) << c.what;
    EXPECT_TRUE(gem.GetComponent<Collector>()->isTriggeredWithPlayer) << c.what;

    SceneObject& body = scene.Toucher("Player", {0, 0, 5});
    scene.Run(3);
    // Hiding and showing the body gives the gem one more arrival after it has already joined,
    // which must not sound again.
    body.SetShown(false);
    scene.Run(2);
    body.SetShown(true);
    scene.Run(3);
    EXPECT_EQ(scene.Plays("Gem"), 1) << c.what;
    EXPECT_EQ(scene.AllPlays(), 1) << c.what;

    // It now travels with its keeper.
    scene.Keeper("GemKeeper")->transform().localPosition.x += 3.0f;
    // Read without running a frame, so the shift has to come from the parenting itself and not
    // from a per-frame follow.
    EXPECT_NEAR(gem.transform().position().x, before.x + 3.0f, 1e-4f) << c.what;
  }
}

TEST(CollectPickupTest, EachKindGoesToItsKeeperWithItsOwnSound) {
  struct Case {
    const char* template_;
    const char* keeper;  // nullptr: it stays where it is
    const char* sound;   // nullptr: silent
  } cases[] = {
      {"Collectibles/Gem", "GemKeeper", "Gem"},
      {"Collectibles/Key", "KeyKeeper", "Key"},
      {"Collectibles/Coin", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    CollectScene scene;
    SceneObject& pickUp = scene.Spawn(c.template_, {0, 0, 5});
    scene.Run(1);
    scene.Toucher("Player", {0, 0, 5});
    scene.Run(3);
    // Holds for the coin too: it is taken like the others, though it gets no keeper and no sound.
    EXPECT_TRUE(Kinematic(pickUp)) << c.template_;
    SceneObject* keeper = c.keeper ? scene.Keeper(c.keeper) : nullptr;
    // With no keeper named, this compares with nullptr and so checks that the pick-up stayed
    // without a parent.
    EXPECT_EQ(pickUp.parent(), keeper) << c.template_;
    EXPECT_EQ(scene.AllPlays(), c.sound ? 1 : 0) << c.template_;
    if (c.sound) {
      EXPECT_EQ(scene.Plays(c.sound), 1) << c.template_;
    }
  }
}

// Pick-ups that appear after the level loaded bring their own room under the keeper: joining
// it mid-run does not move its list of children.
TEST(CollectPickupTest, PickUpsSpawnedLateJoinTheirKeeperWithinTheRoomTheyBrought) {
  constexpr int kPickUps = 5;
  for (const std::string kind : {"Gem", "Key"}) {
    CollectScene scene;
    // Spaced 3 units apart, at x = 0, 3, 6, 9 and 12, so that each toucher has its own pick-up.
    for (int i = 0; i < kPickUps; ++i)
      scene.Spawn("Collectibles/" + kind, {3.0f * static_cast<float>(i), 0, 5});
    scene.Run(1);
    const SceneObject& keeper = *scene.Keeper(kind + "Keeper");
    // Taken after one frame, when the pick-ups have started and their room is expected to be
    // there.
    const std::size_t before = keeper.children().size();
    const auto* room = keeper.children().data();
    for (int i = 0; i < kPickUps; ++i)
      scene.Toucher("Player", {3.0f * static_cast<float>(i), 0, 5});
    scene.Run(3);
    EXPECT_EQ(keeper.children().size(), before + kPickUps) << kind;
    // Growing past the reserved room would allocate a new block and change this address, even
    // though the size check above would still pass.
    EXPECT_EQ(keeper.children().data(), room) << kind;
  }
}

TEST(CollectPickupTest, ADollarKindOnACollectorIsTakenSilentlyAndOnlyByThePlayer) {
  CollectScene scene;
  SceneObject& dollar = scene.Spawn("Collectibles/Gem", {0, 0, 5});
  // Both gems are altered before their first frame. One becomes a dollar kind, the other keeps its
  // kind but is set to be collected automatically.
  dollar.GetComponent<Collector>()->_collectibleType = CollectibleType::Dollar;
  SceneObject& automatic = scene.Spawn("Collectibles/Gem", {10, 0, 5});
  automatic.GetComponent<Collector>()->_collectType = CollectType::Automatic;
  scene.Run(1);

  // Overlaps the dollar kind with the wrong tag. It stays there when the player arrives, so the
  // later change is due to the tag.
  scene.Toucher("Obstacle", {0, 0, 5});
  scene.Run(3);
  EXPECT_FALSE(dollar.GetComponent<Collector>()->isTriggeredWithPlayer);
  EXPECT_FALSE(Kinematic(dollar));

  scene.Toucher("Player", {0, 0, 5});
  scene.Toucher("Player", {10, 0, 5});
  scene.Run(3);
  EXPECT_TRUE(Kinematic(dollar));
  EXPECT_EQ(dollar.parent(), nullptr);
  // The player touches this one as well, but an automatic pick-up must not react to that touch.
  EXPECT_FALSE(automatic.GetComponent<Collector>()->isTriggeredWithPlayer);
  EXPECT_EQ(automatic.parent(), nullptr);
  EXPECT_EQ(scene.AllPlays(), 0);
}

TEST(CollectDollarTest, ATouchedDollarSoundsOnceAndChasesAMovingPointEverFaster) {
  CollectScene scene;
  SceneObject& dollar = scene.Spawn("Collectibles/Dollar", {0, 0, 5});
  SceneObject* point = scene.Keeper("DollarKeeper");
  auto& collect = *dollar.GetComponent<DollarCollect>();
  collect.dollarCollectorGO = Ref<SceneObject>(point);
  scene.Run(1);

  // Unlike a gem, which joins on a collector's touch, a dollar must ignore it.
  scene.Toucher("PlayerCollectorColliderLeft", {0, 0, 5});
  scene.Run(3);
  EXPECT_FALSE(collect.isTriggeredWithPlayer) << "only the body takes a dollar";

  scene.Toucher("Player", {0, 0, 5});
  scene.Run(1);
  ASSERT_TRUE(collect.isTriggeredWithPlayer);
  EXPECT_TRUE(Kinematic(dollar));
  EXPECT_EQ(scene.Plays("Dollar"), 1);

  // Each frame adds 0.1 to the pull and moves by the fraction dt × (pull + 2.5).
  float lastFraction = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    // The target moves before every frame, so a dollar heading for the place where the point was
    // when touched would miss the expected position.
    point->transform().localPosition.x += 0.05f;  // the point moves on
    const Vec3 from = dollar.transform().position();
    const Vec3 to = point->transform().position();
    // Worked out before the frame because the frame adds 0.1 first and then moves. A pull of 0.1
    // gives a fraction of 2.6 / 60, about 0.043; a pull of 1.0 gives 3.5 / 60, about 0.058.
    const float pull = collect.accelerationSpeed + 0.1f;
    scene.Run(1);
    const float fraction = static_cast<float>(kFrame) * (pull + 2.5f);
    const Vec3 expected = from + (to - from) * fraction;
    EXPECT_LT(glm::distance(dollar.transform().position(), expected), 1e-4f) << frame;
    // The fraction is rebuilt from accelerationSpeed each time, so this fails if the pull stops
    // growing.
    EXPECT_GT(fraction, lastFraction);
    lastFraction = fraction;
  }

  SceneObject& again = scene.Toucher("Player", {0, 0, 5});
  // Moved onto the flying dollar before a frame runs, so the second touch happens in mid-chase and
  // must stay silent.
  again.transform().SetPosition(dollar.transform().position());
  scene.Run(3);
  EXPECT_EQ(scene.Plays("Dollar"), 1);
}

TEST(CollectDollarTest, AnAutomaticDollarWaitsThreeSecondsFromItsFirstFrameAndOnlyWhenAllowed) {
  // The second and third rows each change one condition of the first, so either one alone must be
  // enough to keep the dollar in place.
  struct Case {
    const char* what;
    CollectType type;
    bool canCollectible;
    bool flies;
  } cases[] = {
      {"automatic and allowed", CollectType::Automatic, true, true},
      {"automatic, not allowed", CollectType::Automatic, false, false},
      {"with the player, allowed", CollectType::WithPlayer, true, false},
  };
  for (const Case& c : cases) {
    CollectScene scene;
    SceneObject& dollar = scene.Spawn("Collectibles/DollarAutomatic", {0, 0, 5});
    auto& collect = *dollar.GetComponent<DollarCollect>();
    // Set before the first frame, since that is when the wait begins.
    collect._collectType = c.type;
    collect.canCollectible = c.canCollectible;
    collect.dollarCollectorGO = Ref<SceneObject>(scene.Keeper("DollarKeeper"));
    const Vec3 start = dollar.transform().position();

    scene.Run(1);
    // The first frame uses up canCollectible on an automatic dollar. For the with-player row the
    // type test is false, so the line holds whatever the flag says.
    EXPECT_FALSE(collect.canCollectible && c.type == CollectType::Automatic) << c.what;
    // One frame plus 2.9 s is about 2.92 s, just short of the three-second wait.
    scene.RunSeconds(2.9);
    EXPECT_FALSE(collect.fly) << c.what;
    EXPECT_FALSE(Kinematic(dollar)) << c.what;
    EXPECT_EQ(dollar.transform().position(), start) << c.what;

    // Brings the total to about 3.12 s, just past the wait.
    scene.RunSeconds(0.2);
    EXPECT_EQ(collect.fly, c.flies) << c.what;
    EXPECT_EQ(Kinematic(dollar), c.flies) << c.what;
    scene.RunSeconds(2.0);
    const float left = glm::distance(dollar.transform().position(),
                                     scene.Keeper("DollarKeeper")->transform().position());
    if (c.flies) {
      EXPECT_LT(left, 0.05f) << c.what;
    } else {
      EXPECT_EQ(dollar.transform().position(), start) << c.what;
    }
    // No toucher was placed, and a dollar that flies by itself makes no sound.
    EXPECT_EQ(scene.AllPlays(), 0) << c.what;
  }
}

TEST(CollectSlidingTest, SlidesBackwardAlongItsOwnAxisOnlyWhileMoving) {
  CollectScene scene;
  SceneObject& sliding = scene.Spawn("Collectibles/SlidingGem", {0, 0, 5});
  sliding.transform().SetEulerAngles({0, 90, 0});  // its forward is +x
  scene.RunSeconds(1.0);
  // One second carries it 2 units against its forward axis. The unchanged z shows that the turned
  // axis is used, not the world's.
  EXPECT_NEAR(sliding.transform().position().x, -2.0f, 1e-3f);
  EXPECT_NEAR(sliding.transform().position().z, 5.0f, 1e-3f);

  sliding.GetComponent<MoveCollectibles>()->move = false;
  scene.RunSeconds(1.0);
  // Still at -2 and not at -4, so clearing `move` stops it where it is.
  EXPECT_NEAR(sliding.transform().position().x, -2.0f, 1e-3f);
}

}  // namespace
}  // namespace zarq
