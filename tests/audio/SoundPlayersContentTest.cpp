// The shipped sound players: what the level scene gets when it places "Audio/SoundPlayers".
#include <gtest/gtest.h>

#include "audio/GiveMeTheMusic.h"
#include "audio/MakeNoiseZarq.h"
#include "audio/PlayerVoice.h"
#include "audio/SlideNoise.h"
#include "tests/audio/AudioScene.h"

namespace zarq::test {
namespace {

// Places the shipped sound-player template in a scene on the real content, and checks that its
// four players build their sources, have clips for the ids listed here and make no objects while
// playing. The constructor spawns the template first and then finds the players by type. SetUp
// fails the test before its body runs if one is missing, so the tests can use the pointers without
// checking them.
class SoundPlayersContentTest : public ::testing::Test {
 protected:
  // Only the content path is given, so the root and the saved record with sound and music on come
  // from the defaults.
  SoundPlayersContentTest() : scene({ZARQ_CONTENT_DIR}) {
    Resources& resources = scene.world->service<Resources>();
    // Placed away from the origin, so that a source left at the template's own position shows.
    if (SceneObject* original = resources.LoadTemplate("Audio/SoundPlayers"))
      players = &resources.Spawn(*original, Vec3(2.0f, 1.0f, -3.0f), kNoRotation);
    // The search must follow the spawn: before it there are no players in the world to find.
    effects = scene.world->FindFirst<MakeNoiseZarq>();
    slide = scene.world->FindFirst<SlideNoise>();
    voice = scene.world->FindFirst<PlayerVoice>();
    music = scene.world->FindFirst<GiveMeTheMusic>();
  }

  // Every case needs all four players from the template.
  void SetUp() override { ASSERT_TRUE(players && effects && slide && voice && music); }

  AudioScene scene;
  SceneObject* players = nullptr;
  MakeNoiseZarq* effects = nullptr;
  SlideNoise* slide = nullptr;
  PlayerVoice* voice = nullptr;
  GiveMeTheMusic* music = nullptr;
};

TEST_F(SoundPlayersContentTest, EachPlayerBuildsItsSourcesUnderItselfWhenCreated) {
  for (const auto& [pool, size] : {std::pair<SoundPool*, std::size_t>{effects, 10}, {slide, 3}}) {
    ASSERT_EQ(pool->_sources.size(), size);
    ASSERT_EQ(pool->_audiotagss.size(), size);
    for (std::size_t i = 0; i < size; ++i) {
      ASSERT_TRUE(pool->_sources[i] && pool->_audiotagss[i]);
      EXPECT_EQ(pool->_sources[i]->object().parent(), &pool->object());
      // This is the spawn point, so a source sits exactly where its player is, with no offset.
      EXPECT_EQ(pool->_sources[i]->transform().position(), Vec3(2.0f, 1.0f, -3.0f));
      // The tag at an index must be on the same object as the source at that index, as the two
      // lists are used side by side.
      EXPECT_EQ(&pool->_audiotagss[i]->object(), &pool->_sources[i]->object());
      EXPECT_EQ(pool->_audiotagss[i]->_id, -1);
    }
  }
  ASSERT_TRUE(voice->_source && music->audioSource);
  EXPECT_EQ(voice->_source->object().parent(), &voice->object());
  EXPECT_TRUE(music->audioSource->loop && music->audioSource->music);
  EXPECT_EQ(music->stageMusics.size(), 2u);
}

TEST_F(SoundPlayersContentTest, EverySoundTheGameAsksForHasAClip) {
  for (int id : {3, 4, 11, 65, 18, 26, 35, 43, 45, 50, 53, 67, 101, 102, 104}) {
    // Comparing the count before and after shows that the id started exactly one sound: a missing
    // entry would add none, a doubled one two.
    const std::size_t before = scene.Plays().size();
    effects->PlaySFX(id);
    EXPECT_EQ(scene.Plays().size(), before + 1) << "effect " << id;
    effects->StopAllSounds();
  }
  slide->PlaySFX(1);
  ASSERT_FALSE(scene.Plays().empty());
  EXPECT_TRUE(scene.Plays().back().loop);
  for (int id : {0, 1, 2, 3}) {
    const std::size_t before = scene.Plays().size();
    voice->Speech(id);
    EXPECT_EQ(scene.Plays().size(), before + 1) << "voice " << id;
    // The voice refuses a line while another is being spoken, so it is silenced before the next
    // id.
    voice->StopTalking();
  }
  for (int type : {0, 1}) {
    // With musicEnd set, a request starts its track even if that track is already the one playing.
    music->musicEnd = true;
    music->PlayMusic(type);
    EXPECT_TRUE(music->audioSource->isPlaying()) << "music " << type;
  }
}

TEST_F(SoundPlayersContentTest, PlayingMakesNoNewObjects) {
  // The count is taken after the players have built their sources, so whatever is added later
  // comes from playing.
  const std::size_t objects = scene.world->objectCount();
  for (int round = 0; round < 20; ++round) {
    // 20 rounds of five effects make 100 requests within 60 frames, so the ten sources have to be
    // used again and again.
    for (int id : {3, 18, 53, 67, 102}) effects->PlaySFX(id);
    slide->PlaySFX(1);
    voice->Speech(0);
    // Alternating between types 0 and 1 forces a change of track in each round, not just a request
    // that is ignored.
    music->PlayMusic(round % 2);
    scene.Run(3);
  }
  EXPECT_EQ(scene.world->objectCount(), objects);
}

}  // namespace
}  // namespace zarq::test
