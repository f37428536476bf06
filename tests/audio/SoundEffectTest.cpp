// The pooled sound-effect players, the voice, and the small components that reach them.
#include <gtest/gtest.h>

#include <set>

#include "audio/AnimationSoundEvents.h"
#include "audio/GiveMeTheMusic.h"
#include "audio/MakeNoiseZarq.h"
#include "audio/PlaySound.h"
#include "audio/PlayerVoice.h"
#include "audio/SlideNoise.h"
#include "tests/audio/AudioScene.h"

namespace zarq::test {
namespace {

// Effects: 7 is short, 18 and 5 long; 9 has two entries; 0 carries a clip, as a careless
// table might.
MakeNoiseZarq& AddEffects(AudioScene& scene) {
  return scene.Add<MakeNoiseZarq>("Effects", [&](MakeNoiseZarq& pool) {
    pool.AudioList = {scene.Entry(0, {"A"}),     scene.Entry(7, {"Short"}),
                      scene.Entry(18, {"Long"}), scene.Entry(5, {"Long"}),
                      scene.Entry(9, {"A"}),     scene.Entry(9, {"B"})};
    // These ten long entries have different ids, enough to keep all ten sources of the pool busy
    // at once.
    for (int id = 101; id <= 110; ++id) pool.AudioList.push_back(scene.Entry(id, {"Long"}));
  });
}

// Unlike in the effect pool, id 0 is a real line here. Id 3 is the one that Drop is expected to
// reach.
PlayerVoice& AddVoice(AudioScene& scene) {
  return scene.Add<PlayerVoice>("Voice", [&](PlayerVoice& voice) {
    voice.AudioList = {scene.Entry(0, {"Short"}), scene.Entry(1, {"A"}),
                       scene.Entry(3, {"B"}, 0.8f)};
  });
}

// Counts the sources that sound right now; the pool must already have built them, as none is
// checked for null.
int PlayingCount(const SoundPool& pool) {
  return static_cast<int>(std::count_if(pool._sources.begin(), pool._sources.end(),
                                        [](const auto& source) { return source->isPlaying(); }));
}

TEST(SoundEffectPoolTest, PlaysNothingForNoIdAnUnknownIdOrWithSoundOff) {
  struct Case {
    const char* what;
    int id;
    bool soundOn;
  } cases[] = {{"id 0, though an entry carries it", 0, true},
               {"an id that no entry carries", 42, true},
               {"a known id with sound off", 7, false}};
  for (const Case& c : cases) {
    AudioScene scene;
    MakeNoiseZarq& pool = AddEffects(scene);
    scene.saved->soundOn = c.soundOn;
    pool.PlaySFX(c.id);
    // One frame is run so that a sound that started late would be caught as well.
    scene.Run(1);
    EXPECT_TRUE(scene.Plays().empty()) << c.what;
  }
}

TEST(SoundEffectPoolTest, TheSameIdRestartsOnItsOwnSource) {
  AudioScene scene;
  MakeNoiseZarq& pool = AddEffects(scene);
  pool.PlaySFX(7);
  pool.PlaySFX(18);
  // Five frames leave the 30-frame Short still sounding. If it had ended, source 0 would be idle
  // and would be chosen ahead of the source tagged 18.
  scene.Run(5);
  const int first = pool._sources[0]->playId;
  const int second = pool._sources[1]->playId;

  // With no earlier source idle, the one tagged 18 is used again: its old play is stopped and a
  // new one starts from 0.
  pool.PlaySFX(18);
  EXPECT_EQ(pool._sources[0]->playId, first);
  EXPECT_NE(pool._sources[1]->playId, second);
  EXPECT_FLOAT_EQ(pool._sources[1]->time, 0.0f);
  EXPECT_EQ(PlayingCount(pool), 2);
  const std::vector<SoundEvent> stops = scene.Events(SoundEvent::Kind::Stop);
  ASSERT_EQ(stops.size(), 1u);
  // The stop event carries the number of the play that was cut off, not of the one that replaced
  // it.
  EXPECT_EQ(stops[0].playId, second);
}

TEST(SoundEffectPoolTest, TheFirstIdleSourceComesBeforeTheOneWithTheSameId) {
  AudioScene scene;
  MakeNoiseZarq& pool = AddEffects(scene);
  pool.PlaySFX(7);
  pool.PlaySFX(18);
  scene.Run(30);  // 7 has ended; its tag is cleared in the same frame
  EXPECT_EQ(pool._audiotagss[0]->_id, -1);
  const int onSecond = pool._sources[1]->playId;

  // Sources are tried in order, and an idle one is taken before a later one with the same tag is
  // reached. So 18 now sounds on both sources, and the older play is not cut.
  pool.PlaySFX(18);
  EXPECT_EQ(pool._audiotagss[0]->_id, 18);
  EXPECT_TRUE(pool._sources[0]->isPlaying());
  EXPECT_EQ(pool._sources[1]->playId, onSecond);
  EXPECT_TRUE(pool._sources[1]->isPlaying());
}

TEST(SoundEffectPoolTest, WithEverySourceBusyTheFirstGivesWayAndKeepsItsTag) {
  AudioScene scene;
  MakeNoiseZarq& pool = AddEffects(scene);
  // Ten different ids fill the ten sources in order, which leaves 101 on source 0.
  for (int id = 101; id <= 110; ++id) pool.PlaySFX(id);
  ASSERT_EQ(PlayingCount(pool), 10);
  std::vector<int> before;
  for (const auto& source : pool._sources) before.push_back(source->playId);

  // No source is idle and none is tagged 7, so source 0 is taken over. Its clip changes but its
  // tag does not, so the tag still reads 101 while Short is heard.
  pool.PlaySFX(7);
  EXPECT_EQ(pool._sources[0]->clip.name(), "Clips/Short");
  EXPECT_EQ(pool._audiotagss[0]->_id, 101);
  for (std::size_t i = 1; i < pool._sources.size(); ++i)
    EXPECT_EQ(pool._sources[i]->playId, before[i]) << "source " << i;
}

TEST(SoundEffectPoolTest, EveryEntryOfAnIdPlaysInTableOrder) {
  AudioScene scene;
  MakeNoiseZarq& pool = AddEffects(scene);
  pool.PlaySFX(9);
  scene.Run(1);
  const std::vector<SoundEvent> plays = scene.Plays();
  // Id 9 stands in the table twice, so one call starts both entries, on two sources.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "Clips/A");
  EXPECT_EQ(plays[1].clip, "Clips/B");
  EXPECT_EQ(PlayingCount(pool), 2);
}

TEST(SoundEffectPoolTest, VariantsNeverRepeatBackToBack) {
  for (const std::vector<std::string>& clips :
       {std::vector<std::string>{"A"}, {"A", "B"}, {"A", "B", "C"}}) {
    AudioScene scene;
    MakeNoiseZarq& pool = scene.Add<MakeNoiseZarq>(
        "Effects", [&](MakeNoiseZarq& p) { p.AudioList = {scene.Entry(3, clips)}; });
    // No frames run between the calls, yet all 60 plays are recorded, because a play is recorded
    // the moment it starts.
    for (int i = 0; i < 60; ++i) pool.PlaySFX(3);
    std::set<std::string> heard;
    int repeats = 0;
    std::string last;
    for (const SoundEvent& play : scene.Plays()) {
      repeats += play.clip == last;
      // The assignment inside the call stores this clip for the next comparison, after the current
      // one has been made.
      heard.insert(last = play.clip);
    }
    EXPECT_EQ(scene.Plays().size(), 60u);
    // A single clip cannot avoid repeating: 60 plays have 59 neighbouring pairs. With two or more
    // clips no pair may match.
    EXPECT_EQ(repeats, clips.size() == 1 ? 59 : 0) << clips.size() << " clips";
    EXPECT_EQ(heard.size(), clips.size());
  }
}

TEST(SoundEffectPoolTest, VolumeMultipliesAndPitchFallsBackToOneAndHalvesInSlowMotion) {
  struct Case {
    float entryVolume, playerVolume, savedVolume, entryPitch;
    bool slowMotion;
    float volume, pitch;
  } cases[] = {
      {1.0f, 1.0f, 1.0f, 0.0f, false, 1.0f, 1.0f},  {1.0f, 1.0f, 1.0f, 0.0f, true, 1.0f, 0.5f},
      {1.0f, 1.0f, 1.0f, 0.09f, false, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.1f, false, 1.0f, 0.1f},
      {0.5f, 0.8f, 0.5f, 1.5f, true, 0.2f, 0.75f},
  };
  for (const Case& c : cases) {
    AudioScene scene;
    MakeNoiseZarq& pool = scene.Add<MakeNoiseZarq>("Effects", [&](MakeNoiseZarq& p) {
      p.AudioList = {scene.Entry(3, {"A"}, c.entryVolume, c.entryPitch)};
      p.sfxVolume = c.playerVolume;
    });
    // The settings are changed before the call because the recorded event shows the volume and
    // pitch the sound started with.
    scene.saved->soundFXVolume = c.savedVolume;
    scene.root->slowMotionEffect = c.slowMotion;
    pool.PlaySFX(3);
    ASSERT_EQ(scene.Plays().size(), 1u);
    EXPECT_FLOAT_EQ(scene.Plays()[0].volume, c.volume) << "pitch " << c.entryPitch;
    EXPECT_FLOAT_EQ(scene.Plays()[0].pitch, c.pitch) << "pitch " << c.entryPitch;
  }
}

TEST(SoundEffectPoolTest, SoundOffStopsEffectsAndVoiceWithinOneFrameButNotTheMusic) {
  AudioScene scene;
  MakeNoiseZarq& effects = AddEffects(scene);
  // The slide sound loops, so it cannot fall silent by ending on its own during the test.
  SlideNoise& slide = scene.Add<SlideNoise>(
      "Slide", [&](SlideNoise& p) { p.AudioList = {scene.Entry(1, {"Long"}, 1, 1, true)}; });
  PlayerVoice& voice = AddVoice(scene);
  GiveMeTheMusic& music = scene.Add<GiveMeTheMusic>("Music", [&](GiveMeTheMusic& m) {
    m.stageMusics = {{"Run", {scene.Clip("Clips/TrackOne"), 1.0f}}};
  });
  effects.PlaySFX(18);
  slide.PlaySFX(1);
  voice.Speech(1);
  music.PlayMusic(0);
  scene.Run(1);

  // Sounds already playing are stopped by the next frame, and later requests are refused. The
  // music goes on, as it follows its own saved setting.
  scene.saved->soundOn = false;
  scene.Run(1);
  EXPECT_EQ(PlayingCount(effects), 0);
  EXPECT_EQ(PlayingCount(slide), 0);
  EXPECT_FALSE(voice._source->isPlaying());
  EXPECT_TRUE(music.audioSource->isPlaying());
  effects.PlaySFX(18);
  voice.Speech(1);
  EXPECT_EQ(PlayingCount(effects), 0);
  EXPECT_FALSE(voice._source->isPlaying());
}

TEST(PlayerVoiceTest, ALineIsNeverCutOffByTheNext) {
  AudioScene scene;
  PlayerVoice& voice = AddVoice(scene);
  scene.root->slowMotionEffect = true;
  scene.saved->soundFXVolume = 0.5f;
  voice.Speech(0);
  // The second line is dropped, not queued: it has to be asked for again once the first is over.
  voice.Speech(1);
  ASSERT_EQ(scene.Plays().size(), 1u);
  EXPECT_EQ(scene.Plays()[0].clip, "Clips/Short");
  EXPECT_TRUE(scene.Plays()[0].oneShot);
  EXPECT_FLOAT_EQ(scene.Plays()[0].volume, 0.25f);  // entry 1 × voice 0.5 × saved 0.5
  EXPECT_FLOAT_EQ(scene.Plays()[0].pitch, 1.0f);    // slow motion leaves the voice alone

  // Short lasts 30 frames. After 29 the voice is still busy and refuses the line; one frame later
  // it is free.
  scene.Run(29);
  voice.Speech(1);
  EXPECT_EQ(scene.Plays().size(), 1u);
  scene.Run(1);
  voice.Speech(1);
  ASSERT_EQ(scene.Plays().size(), 2u);
  EXPECT_EQ(scene.Plays()[1].clip, "Clips/A");

  voice.StopTalking();
  EXPECT_FALSE(voice._source->isPlaying());
}

TEST(SoundPlayersTest, WithoutRootOrRecordNothingPlaysAndNothingBreaks) {
  // The first case has neither root nor record, the second a root without a record. In both,
  // scene.saved is null and must not be used here.
  for (const AudioSceneOptions& options : {AudioSceneOptions{AudioFixtures(), false, false},
                                           AudioSceneOptions{AudioFixtures(), true, false}}) {
    AudioScene scene(options);
    MakeNoiseZarq& effects = AddEffects(scene);
    PlayerVoice& voice = AddVoice(scene);
    GiveMeTheMusic& music = scene.Add<GiveMeTheMusic>("Music", [&](GiveMeTheMusic& m) {
      m.stageMusics = {{"Run", {scene.Clip("Clips/TrackOne"), 1.0f}}};
    });
    effects.PlaySFX(7);
    voice.Speech(0);
    music.PlayMusic(0);
    // Ending music that never started must do no harm either.
    music.EndMusic();
    scene.Run(3);
    EXPECT_TRUE(scene.Plays().empty()) << "root " << options.root;
  }
}

TEST(SoundPlayersTest, StageEventsAndAnimationsReachTheScenePlayers) {
  AudioScene scene;
  MakeNoiseZarq& effects = AddEffects(scene);
  PlayerVoice& voice = AddVoice(scene);
  SceneObject& body = scene.world->CreateObject("Body");
  // Its soundInd is left at the default, for which it plays nothing and does not even look up the
  // pool.
  PlaySound& none = body.AddComponent<PlaySound>();
  none.PlayMySound();
  EXPECT_TRUE(scene.Plays().empty());
  EXPECT_FALSE(none.makeNoise);

  PlaySound& seven = body.AddComponent<PlaySound>();
  seven.soundInd = 7;
  seven.PlayMySound();
  // The pool was not assigned by the test; the component found it in the scene and kept the
  // reference.
  EXPECT_EQ(seven.makeNoise.get(), &effects);
  seven.PlaySoundFX(18);

  AnimationSoundEvents& events = body.AddComponent<AnimationSoundEvents>();
  // FootStep finds the pool too, but with this table it adds no play to the list below.
  events.FootStep();
  EXPECT_EQ(events._makeNoise.get(), &effects);
  events.Drop();

  std::vector<std::string> clips;
  for (const SoundEvent& play : scene.Plays()) clips.push_back(play.clip);
  // In order, these are effect 7, effect 18 and the B that Drop makes the voice say; the two calls
  // before them added nothing.
  EXPECT_EQ(clips, (std::vector<std::string>{"Clips/Short", "Clips/Long", "Clips/B"}));
  EXPECT_TRUE(voice._source->isPlaying());
}

}  // namespace
}  // namespace zarq::test
