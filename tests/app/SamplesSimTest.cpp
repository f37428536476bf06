// The shipped samples, each run in the sim with the input its hint asks for, checked for the
// one thing it shows.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/Sim.h"
#include "tests/support/ScriptedSim.h"

namespace zarq {
namespace {

using Json = nlohmann::ordered_json;

// One row of the table: the scene to run, the input to give it, how long to run, and what must
// hold at the end.
struct Sample {
  const char* what;
  const char* scene;
  const char* script;
  double seconds;
  // Each name that check reads must be listed here: the report is const, and a const JSON object
  // may not be indexed by a key it lacks.
  std::vector<std::string> watch;
  // Gets the watched values first and then the whole report, for samples that also ask about
  // sounds or music.
  std::function<void(const Json& watch, const Json& report)> check;
};

// Starts from the options for the shipped game and sets only what differs between samples. The
// script is handed over separately.
Json RunSample(const Sample& sample) {
  SimOptions options = test::ShippedSim();
  options.scene = sample.scene;
  options.seconds = sample.seconds;
  options.watch = sample.watch;
  return test::RunScripted(std::move(options), sample.script);
}

// The array check stops this function before it indexes something that is no position, such as the
// null of an object that was not found. It returns from here only, so the caller goes on.
void ExpectAt(const Json& position, float x, float y, float z, float within = 0.05f) {
  ASSERT_TRUE(position.is_array()) << position;
  EXPECT_NEAR(position[0].get<float>(), x, within) << position;
  EXPECT_NEAR(position[1].get<float>(), y, within) << position;
  EXPECT_NEAR(position[2].get<float>(), z, within) << position;
}

// Both the event and the clip must match in the same entry, so another kind of event for the clip
// does not count.
bool Played(const Json& report, const std::string& clip) {
  for (const Json& sound : report["sounds"])
    if (sound["event"] == "play" && sound["clip"] == clip) return true;
  return false;
}

TEST(SamplesSimTest, EachSampleShowsWhatItIsAbout) {
  const Sample samples[] = {
      {"the arrow key rolls the ball right through the axis",
       "Samples/Input",
       R"({"t": 0.1, "key": "Right", "down": true})",
       1.5,
       {"Ball#Transform.position", "Ball#PlayerControllerZarqDevOlten.xInput"},
       [](const Json& watch, const Json&) {
         // The key is never released, so the axis is still at its full value when the run ends.
         EXPECT_EQ(watch["Ball#PlayerControllerZarqDevOlten.xInput"], 1.0);
         EXPECT_GT(watch["Ball#Transform.position"][0].get<float>(), 1.0f);
         // The ball must not drift forwards while it rolls right.
         EXPECT_NEAR(watch["Ball#Transform.position"][2].get<float>(), 2.0f, 0.05f);
       }},
      {"a drag up drives the axes through the floating joystick",
       "Samples/Input",
       R"({"t": 0.1, "pointer": "down", "x": 540, "y": 900}
{"t": 0.2, "pointer": "move", "x": 540, "y": 1100})",
       1.5,
       {"Ball#Transform.position", "Ball#PlayerControllerZarqDevOlten.zInput"},
       [](const Json& watch, const Json&) {
         // The pointer moves 200 pixels up and is not lifted, so the joystick still holds the axis
         // at 1 at the end.
         EXPECT_EQ(watch["Ball#PlayerControllerZarqDevOlten.zInput"], 1.0);
         // The ball stays at a depth of 2 in the key sample of this same scene, so passing 3 means
         // that the drag moved it.
         EXPECT_GT(watch["Ball#Transform.position"][2].get<float>(), 3.0f);
         EXPECT_NEAR(watch["Ball#Transform.position"][0].get<float>(), 0.0f, 0.05f);
       }},
      {"the falling ball sets off the gate's trigger and rests on the floor",
       "Samples/Triggers",
       "",
       2.5,
       {"Gate#LevelEvent.fired", "Lamp/Bulb#shown", "Ball#Transform.position"},
       [](const Json& watch, const Json& report) {
         EXPECT_EQ(watch["Gate#LevelEvent.fired"], true);
         EXPECT_EQ(watch["Lamp/Bulb#shown"], true);
         // The sound is over by the end, so it is looked up in the report's list of events and not
         // in a watched value.
         EXPECT_TRUE(Played(report, "Audio/Effects/Checkpoint")) << report["sounds"];
         ExpectAt(watch["Ball#Transform.position"], 0.0f, 0.5f, 2.0f);
       }},
      {"a tap sends the crate to A by a tween that flips a flag on arrival",
       "Samples/Tweens",
       R"({"t": 0.2, "press": "Canvas/ToA"})",
       1.5,
       {"Crate#Transform.position", "Mover#L2Controller.jeanbool"},
       [](const Json& watch, const Json&) {
         // Far tighter than the default tolerance: the tween has to end on its target, not just
         // near it.
         ExpectAt(watch["Crate#Transform.position"], 1.8f, 0.5f, 3.5f, 1e-4f);
         EXPECT_EQ(watch["Mover#L2Controller.jeanbool"], true);
       }},
      {"the leader rides to the path's end with its train behind",
       "Samples/Splines",
       "",
       12.0,
       {"Leader#Transform.position", "Leader#SplineFollower.reachedEnd",
        "Second#SplineFollower.reachedEnd", "Second#SplineFollower.position",
        "Third#SplineFollower.position"},
       [](const Json& watch, const Json&) {
         EXPECT_EQ(watch["Leader#SplineFollower.reachedEnd"], true);
         ExpectAt(watch["Leader#Transform.position"], 2.5f, 0.4f, 6.0f, 1e-3f);
         // The second follower must still be on its way when the leader has arrived, or the order
         // of the train could not be told from the positions below.
         EXPECT_EQ(watch["Second#SplineFollower.reachedEnd"], false);
         EXPECT_GT(watch["Second#SplineFollower.position"].get<float>(),
                   watch["Third#SplineFollower.position"].get<float>());
         EXPECT_GT(watch["Third#SplineFollower.position"].get<float>(), 0.85f);
       }},
      {"the toggle shows the close-up, and the brain blends to it",
       "Samples/Cameras",
       R"({"t": 0.2, "press": "Canvas/CloseUp"})",
       2.0,
       {"CameraBrain.liveCamera", "CameraBrain.blending", "CameraBrain.blend.from",
        "MainCamera#Transform.position"},
       [](const Json& watch, const Json&) {
         EXPECT_EQ(watch["CameraBrain.liveCamera"], "Check");
         // The source of the blend can still be read after the blend has ended, which shows that
         // there was one and not a plain cut.
         EXPECT_EQ(watch["CameraBrain.blend.from"], "Wide");
         // The press comes at 0.2 and the run ends at 2.0, so the blend has 1.8 seconds to finish.
         EXPECT_EQ(watch["CameraBrain.blending"], false);
         ExpectAt(watch["MainCamera#Transform.position"], 2.4f, 2.8f, -1.0f, 1e-3f);
       }},
      {"the button sets the bar, the bar the dial, the toggle hides the panel",
       "Samples/Widgets",
       R"({"t": 0.2, "press": "Canvas/Half"}
{"t": 0.4, "press": "Canvas/PanelToggle"})",
       0.6,
       {"Canvas/Bar#UISlider.value", "Canvas/Dial#UISlider.value",
        "Canvas/Dial/Fill#UIImage.fillAmount", "Canvas/Panel#shown"},
       [](const Json& watch, const Json&) {
         EXPECT_EQ(watch["Canvas/Bar#UISlider.value"], 0.5);
         // No input touches the dial: its value and its fill have to follow from the bar. One half
         // is exact in binary, so plain equality is right.
         EXPECT_EQ(watch["Canvas/Dial#UISlider.value"], 0.5);
         EXPECT_EQ(watch["Canvas/Dial/Fill#UIImage.fillAmount"], 0.5);
         EXPECT_EQ(watch["Canvas/Panel#shown"], false);
       }},
      {"the buttons start the music and ring the bell over it",
       "Samples/Audio",
       R"({"t": 0.2, "press": "Canvas/Music"}
{"t": 0.5, "press": "Canvas/Ring"})",
       2.0,
       {"Speaker#AudioSource.playing"},
       [](const Json& watch, const Json& report) {
         EXPECT_EQ(watch["Speaker#AudioSource.playing"], true);
         EXPECT_TRUE(Played(report, "Audio/Music/StageTheme")) << report["sounds"];
         EXPECT_TRUE(Played(report, "Audio/Effects/Gem1")) << report["sounds"];
         // Taking the last entry of an empty list is not allowed, so the check has to leave here
         // first.
         ASSERT_FALSE(report["music"].empty());
         // The bell rings after the music has started, and the theme must still be the last music
         // entry: an effect does not replace it.
         EXPECT_EQ(report["music"].back()["clip"], "Audio/Music/StageTheme");
       }},
  };
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.what);
    const Json report = RunSample(sample);
    // Leaves the whole test, not just this sample, because the check below reads a key that must
    // be there.
    ASSERT_TRUE(report.contains("watch"));
    // A sample that logs anything has gone wrong somewhere: none of them has a word to say.
    EXPECT_TRUE(report["log"].empty()) << report["log"];
    sample.check(report["watch"], report);
  }
}

}  // namespace
}  // namespace zarq
