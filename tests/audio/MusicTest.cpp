// The stage music: which requests restart the track, how it follows the settings, and
// how it fades once the level is over.
#include <gtest/gtest.h>

#include "audio/GiveMeTheMusic.h"
#include "tests/audio/AudioScene.h"

namespace zarq::test {
namespace {

// Asks a GiveMeTheMusic player for a stage's track, runs frames, and checks its looping source and
// the recorded plays. AddMusic fills the table before the player is created: type 0 is TrackOne at
// 0.8 and type 1 is TrackTwo at 0.5. After PlayMusic, running frames brings the volume and pitch
// into line with the root and its saved record, and EndMusic begins a fade during which the source
// plays on.
GiveMeTheMusic& AddMusic(AudioScene& scene) {
  return scene.Add<GiveMeTheMusic>("Music", [&](GiveMeTheMusic& music) {
    music.stageMusics = {{"Run", {scene.Clip("Clips/TrackOne"), 0.8f}},
                         {"Boss", {scene.Clip("Clips/TrackTwo"), 0.5f}}};
  });
}

TEST(MusicTest, TheTrackThatPlaysGoesOnUntilItIsEnding) {
  AudioScene scene;
  GiveMeTheMusic& music = AddMusic(scene);
  AudioSource& source = *music.audioSource;
  EXPECT_TRUE(source.loop);

  music.PlayMusic(0);
  // A new start gets a new playId, so an unchanged one proves that the track was not restarted.
  const int first = source.playId;
  scene.Run(30);
  music.PlayMusic(0);
  EXPECT_EQ(source.playId, first);
  // 30 frames have moved the track to about 0.5 s; a restart would have put it back to 0.
  EXPECT_GT(source.time, 0.4f);

  // Once the music is ending, asking for the same track starts it afresh, clears musicEnd and
  // undoes the fade.
  music.EndMusic();
  scene.Run(1);
  music.PlayMusic(0);
  EXPECT_NE(source.playId, first);
  EXPECT_FLOAT_EQ(source.time, 0.0f);
  EXPECT_FALSE(music.musicEnd);
  EXPECT_FLOAT_EQ(source.volume, 0.8f);

  music.PlayMusic(1);
  EXPECT_EQ(source.clip.name(), "Clips/TrackTwo");
  EXPECT_EQ(music.stageMusicIndGlobal, 1);
  EXPECT_FLOAT_EQ(music.currentVolume, 0.5f);
  // The three starts are the first request, the one after EndMusic and the change of track; the
  // repeated request added none.
  EXPECT_EQ(scene.Plays().size(), 3u);
}

TEST(MusicTest, AfterEndMusicTheVolumeFallsAboutPointSixPercentAFrameAndKeepsPlaying) {
  AudioScene scene;
  GiveMeTheMusic& music = AddMusic(scene);
  music.PlayMusic(0);
  scene.Run(1);
  music.EndMusic();
  float volume = music.audioSource->volume;
  for (int frame = 0; frame < 60; ++frame) {
    scene.Run(1);
    // The volume is multiplied by 1 - 0.35/60, about 0.9942, in a frame, so the fade slows as it
    // gets quieter and does not reach zero.
    EXPECT_NEAR(music.audioSource->volume / volume, 1.0f - 0.35f / 60.0f, 1e-5f);
    volume = music.audioSource->volume;
  }
  // 0.9942 to the power of 60 is about 0.704, so one second takes 0.8 down to about 0.563.
  EXPECT_NEAR(volume, 0.8f * 0.704f, 1e-3f);
  EXPECT_TRUE(music.audioSource->isPlaying());
  // The fade works on the source alone; currentVolume keeps the level of the table entry.
  EXPECT_FLOAT_EQ(music.currentVolume, 0.8f);
}

TEST(MusicTest, FollowsTheSavedSettingsAndSlowMotionEveryFrame) {
  AudioScene scene;
  GiveMeTheMusic& music = AddMusic(scene);
  AudioSource& source = *music.audioSource;
  music.PlayMusic(0);

  scene.saved->musicVolume = 0.5f;
  scene.root->slowMotionEffect = true;
  scene.Run(1);
  // Entry volume 0.8 × saved music volume 0.5 = 0.4, while slow motion halves the pitch.
  EXPECT_FLOAT_EQ(source.volume, 0.4f);
  EXPECT_FLOAT_EQ(source.pitch, 0.5f);

  scene.saved->music = false;
  scene.root->slowMotionEffect = false;
  scene.Run(1);
  EXPECT_FLOAT_EQ(source.volume, 0.0f);
  EXPECT_FLOAT_EQ(source.pitch, 0.5f);  // a silenced track is left as it was
  EXPECT_TRUE(source.isPlaying());

  // Since the silenced track never stopped, one frame is enough to bring back both its volume and
  // its pitch.
  scene.saved->music = true;
  scene.Run(1);
  EXPECT_FLOAT_EQ(source.volume, 0.4f);
  EXPECT_FLOAT_EQ(source.pitch, 1.0f);
}

TEST(MusicTest, AMusicTypeWithoutAnEntryPlaysNothing) {
  AudioScene scene;
  GiveMeTheMusic& music = AddMusic(scene);
  music.PlayMusic(0);
  // The table has only entries 0 and 1. The index is still stored, but the source keeps its clip
  // and no new play is recorded.
  music.PlayMusic(2);
  scene.Run(2);
  EXPECT_EQ(music.stageMusicIndGlobal, 2);
  EXPECT_EQ(music.audioSource->clip.name(), "Clips/TrackOne");
  EXPECT_EQ(scene.Plays().size(), 1u);
}

TEST(MusicTest, TheReportSamplesTheMusicOnceASecond) {
  AudioScene scene;
  GiveMeTheMusic& music = AddMusic(scene);
  music.PlayMusic(1);
  scene.Run(60);
  music.EndMusic();
  scene.Run(120);

  nlohmann::ordered_json report;
  scene.audio().AddToReport(report);
  const auto& samples = report["music"];
  // Samples fall at 1, 2 and 3 s, with none at 0. The fade starts after the first, so the third is
  // quieter than the second.
  ASSERT_EQ(samples.size(), 3u);
  EXPECT_EQ(samples[0]["t"], 1.0);
  EXPECT_EQ(samples[0]["path"], "Music/AudioSource");
  EXPECT_EQ(samples[0]["clip"], "Clips/TrackTwo");
  EXPECT_EQ(samples[0]["volume"], 0.5);
  EXPECT_EQ(samples[0]["playing"], true);
  EXPECT_EQ(samples[2]["t"], 3.0);
  EXPECT_LT(samples[2]["volume"].get<double>(), samples[1]["volume"].get<double>());
  EXPECT_EQ(report["sounds"][0]["event"], "play");
}

}  // namespace
}  // namespace zarq::test
