// The engine's audio sources: how long a sound plays in game time, one-shots, and what the
// report records.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "tests/audio/AudioScene.h"

namespace zarq::test {
namespace {

// Plays short fixture clips on one audio source and checks it frame by frame, through its own
// state and through the events the Audio service records. AddSource makes a live "Speaker" object
// and gives it a clip; a test then sets volume or pitch, starts the sound, and steps the world at
// 1/60 s a frame. The last test needs no world: it hands events straight to an Audio with a tiny
// record.
AudioSource& AddSource(AudioScene& scene, const std::string& clip) {
  AudioSource& source = scene.world->CreateObject("Speaker").AddComponent<AudioSource>();
  source.clip = scene.Clip("Clips/" + clip);
  return source;
}

// The expected frames are 60 × 0.5 s / (|pitch| × time scale): pitch 2 gives 15, and -2 the same
// because the sign does not count. With pitch 0 or time scale 0 the position never advances, so
// the sound never ends.
TEST(AudioSourceTest, AClipPlaysForItsLengthOverPitchInGameTime) {
  constexpr int kNever = -1;
  struct Case {
    float pitch;
    float timeScale;
    bool loop;
    int frames;  // until it no longer plays
  } cases[] = {
      {1.0f, 1.0f, false, 30},     {2.0f, 1.0f, false, 15},    {-2.0f, 1.0f, false, 15},
      {0.5f, 1.0f, false, 60},     {1.0f, 0.5f, false, 60},    {0.0f, 1.0f, false, kNever},
      {1.0f, 0.0f, false, kNever}, {1.0f, 1.0f, true, kNever},
  };
  for (const Case& c : cases) {
    AudioScene scene;
    AudioSource& source = AddSource(scene, "Short");  // 0.5 s
    source.pitch = c.pitch;
    source.loop = c.loop;
    scene.world->time().SetTimeScale(c.timeScale);
    source.Play();
    // 200 frames stand for "never", well past the longest finite case of 60.
    const int frames = c.frames == kNever ? 200 : c.frames;
    // Checking one frame before the end and again at the end pins the length to the exact frame.
    scene.Run(frames - 1);
    EXPECT_TRUE(source.isPlaying()) << "pitch " << c.pitch << " scale " << c.timeScale;
    scene.Run(1);
    EXPECT_EQ(source.isPlaying(), c.frames == kNever)
        << "pitch " << c.pitch << " scale " << c.timeScale << " loop " << c.loop;
  }
}

TEST(AudioSourceTest, OneShotsOverlapAndStopEndsEverything) {
  AudioScene scene;
  AudioSource& source = AddSource(scene, "Long");
  source.volume = 0.5f;
  source.Play();
  source.PlayOneShot(scene.Clip("Clips/Short"), 0.5f);
  source.PlayOneShot(scene.Clip("Clips/A"));
  EXPECT_EQ(source.oneShotCount(), 2u);
  // Index 0 is the plain Play, so index 1 is the first one-shot: source volume 0.5 × its own 0.5 =
  // 0.25.
  EXPECT_FLOAT_EQ(scene.Plays()[1].volume, 0.25f);
  // 30 frames are 0.5 s, the whole of Short; the other one-shot is longer and goes on.
  scene.Run(30);
  EXPECT_EQ(source.oneShotCount(), 1u);
  EXPECT_EQ(scene.Events(SoundEvent::Kind::End).size(), 1u);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // Two sounds were left, the main clip and one one-shot, and Stop records an event for both. The
  // second call finds nothing playing and adds none.
  EXPECT_EQ(scene.Events(SoundEvent::Kind::Stop).size(), 2u);
  source.Stop();
  EXPECT_EQ(scene.Events(SoundEvent::Kind::Stop).size(), 2u);
}

TEST(AudioSourceTest, AHiddenSourceFallsSilentAndCannotPlay) {
  AudioScene scene;
  AudioSource& source = AddSource(scene, "Long");
  source.Play();
  // Hiding takes effect at once, with no frame run in between.
  source.object().SetShown(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(scene.Plays().size(), 1u);
}

TEST(AudioSourceTest, TheReportHasEveryPlayAndStopWithItsGameTime) {
  AudioScene scene;
  AudioSource& source = AddSource(scene, "Short");
  source.volume = 0.3f;
  source.pitch = 1.5f;
  // 75 frames put the start at 1.25 s and 6 more put the stop at 1.35 s. At pitch 1.5 the clip
  // lasts 20 frames, so it is still playing when Stop comes.
  scene.Run(75);
  source.Play();
  scene.Run(6);
  source.Stop();

  nlohmann::ordered_json report;
  scene.audio().AddToReport(report);
  EXPECT_EQ(report["sounds"], nlohmann::ordered_json::parse(R"([
      {"t": 1.25, "event": "play", "path": "Speaker", "play": 1, "sound": null, "clip": "Clips/Short",
       "volume": 0.3, "pitch": 1.5, "loop": false, "oneShot": false},
      {"t": 1.35, "event": "stop", "path": "Speaker", "play": 1, "sound": null, "clip": "Clips/Short",
       "volume": 0.3, "pitch": 1.5, "loop": false, "oneShot": false}])"));
}

// A full record keeps what it has and counts the rest; the backend still hears every sound.
TEST(AudioSourceTest, AFullRecordCountsWhatItLeavesOutAndTheBackendStillHearsIt) {
  struct Heard : AudioOutput {
    std::vector<int> plays;
    void Sound(const SoundEvent& event) override { plays.push_back(event.playId); }
  } heard;
  // The clock and the output are declared before the Audio that uses them, so they outlive it.
  const Time time;
  Audio audio(time, AudioRecordRoom{.sounds = 2, .music = 1});
  audio.SetOutput(&heard);
  for (int play = 1; play <= 5; ++play) {
    SoundEvent event;
    event.playId = play;
    event.path = "Speaker";
    event.clip = "Clips/Short";
    audio.Record(event);
  }
  EXPECT_EQ(heard.plays, (std::vector<int>{1, 2, 3, 4, 5}));
  ASSERT_EQ(audio.sounds().size(), 2u);
  EXPECT_EQ(audio.sounds()[1].playId, 2);
  // Five events against room for two leave three out; the record keeps the earliest.
  EXPECT_EQ(audio.soundsLeftOut(), 3u);

  nlohmann::ordered_json report;
  audio.AddToReport(report);
  EXPECT_EQ(report["sounds"].size(), 2u);
  EXPECT_EQ(report["soundsLeftOut"], 3);
  // The count of music left out has no key in the report when nothing was dropped.
  EXPECT_FALSE(report.contains("musicLeftOut"));
}

}  // namespace
}  // namespace zarq::test
