// The sim report's sounds, music and haptics come from the services the World is given.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Sim.h"
#include "tests/audio/AudioScene.h"
#include "tests/support/Fixtures.h"

namespace zarq::test {
namespace {

// Runs a whole simulation from a scripted input and checks the report that comes out.
// ParseInputScript turns the script's three timed calls into events, SimOptions carries them with
// a length of two seconds, and RunSim plays the fixture scene and fills the report. Both steps
// must succeed before anything is compared, since the later checks read their results.
TEST(SoundSimReportTest, RecordsSoundsMusicAndHapticsOfAScriptedRun) {
  std::istringstream script(
      R"({"t": 0, "call": "Music#GiveMeTheMusic.PlayMusic", "arg": 0}
{"t": 0.5, "call": "Effects#MakeNoiseZarq.PlaySFX", "arg": 7}
{"t": 1.25, "call": "Root#VibrationController.Vibrate", "arg": "MediumImpact"}
)");
  std::string error;
  auto events = ParseInputScript(script, &error);
  ASSERT_TRUE(events) << error;
  SimOptions options = FixtureSim("audio", "Sounds");
  options.seconds = 2.0;
  options.input = *events;
  nlohmann::ordered_json report;
  ASSERT_TRUE(RunSim(options, report, &error)) << error;

  EXPECT_EQ(report["haptics"],
            nlohmann::ordered_json::parse(
                R"([{"t": 1.25, "kind": "predefined", "type": "MediumImpact"}])"));
  const auto& sounds = report["sounds"];
  // The three events are the start of the music, the effect and the effect's end. The music is
  // still looping when the run stops, so it adds no end.
  ASSERT_EQ(sounds.size(), 3u) << sounds.dump();
  EXPECT_EQ(sounds[0]["clip"], "Clips/TrackOne");
  EXPECT_EQ(sounds[0]["loop"], true);
  EXPECT_EQ(sounds[0]["sound"], nullptr);  // music is asked for by stage, not by a sound id
  EXPECT_EQ(sounds[1]["t"], 0.5);
  EXPECT_EQ(sounds[1]["path"], "Effects/AudioSource");
  EXPECT_EQ(sounds[1]["volume"], 0.5);
  EXPECT_EQ(sounds[1]["sound"], 7);
  EXPECT_EQ(sounds[2]["event"], "end");
  EXPECT_EQ(sounds[2]["t"], 1.0);
  // The end carries the same play number as its start, which ties the two together.
  EXPECT_EQ(sounds[2]["play"], sounds[1]["play"]);
  EXPECT_EQ(sounds[2]["sound"], 7);
  const auto& music = report["music"];
  // Music is sampled once a second, so two seconds give two samples.
  ASSERT_EQ(music.size(), 2u) << music.dump();
  EXPECT_EQ(music[1]["t"], 2.0);
  EXPECT_EQ(music[1]["volume"], 0.25);
}

}  // namespace
}  // namespace zarq::test
