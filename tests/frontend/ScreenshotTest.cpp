// The game as a person sees it: scripted runs of `zarq play` under one shared display (an
// Xvfb, or SDL's offscreen driver), each screenshot checked by regions and their colours,
// with tolerances, since Mesa versions shade a little differently.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/SavedLevel.h"

namespace zarq {
namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// A rectangle in fractions of the picture, from its top-left corner, in which at least
// `share` of the pixels lie within `tolerance` (per channel) of `color`.
struct Region {
  std::string what;
  float left, top, right, bottom;
  Rgb color;
  int tolerance = 40;
  float share = 0.5f;
};

struct ShotCase {
  std::string name;
  std::string scene;
  int frames = 0;
  std::string script;  // under tests/fixtures/frontend/; empty: none
  std::vector<Region> regions;
  int savedLevel = 0;    // the level of the play order the run starts at; 0: a first start
  int shippedLevel = 0;  // else the shipped "Levels/LvN" to start at, wherever the order has it
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

Picture Load(const fs::path& file) {
  Picture picture;
  int channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels(
      stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3),
      stbi_image_free);
  if (pixels)
    picture.rgb.assign(pixels.get(),
                       pixels.get() + static_cast<std::size_t>(picture.width) * picture.height * 3);
  return picture;
}

struct Measure {
  float share = 0.0f;
  Rgb mean;
};

Measure MeasureRegion(const Picture& picture, const Region& region) {
  const int x0 = static_cast<int>(region.left * picture.width);
  const int x1 = static_cast<int>(region.right * picture.width);
  const int y0 = static_cast<int>(region.top * picture.height);
  const int y1 = static_cast<int>(region.bottom * picture.height);
  long near = 0, total = 0, r = 0, g = 0, b = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const unsigned char* p = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
      r += p[0];
      g += p[1];
      b += p[2];
      ++total;
      if (std::abs(p[0] - region.color.r) <= region.tolerance &&
          std::abs(p[1] - region.color.g) <= region.tolerance &&
          std::abs(p[2] - region.color.b) <= region.tolerance)
        ++near;
    }
  if (total == 0) return {};
  return {static_cast<float>(near) / static_cast<float>(total),
          {static_cast<int>(r / total), static_cast<int>(g / total), static_cast<int>(b / total)}};
}

// The display the ctest fixture started; run by hand, whatever this shell has, else the
// offscreen driver.
std::string DisplayEnvironment() {
  std::ifstream file(ZARQ_DISPLAY_FILE);
  std::string display;
  if (file) std::getline(file, display);
  if (display.empty() || display == "offscreen") {
    const char* own = std::getenv("DISPLAY");
    if (display.empty() && own && *own) return "";
    return "env -u DISPLAY SDL_VIDEODRIVER=offscreen ";
  }
  return "env -u SDL_VIDEODRIVER DISPLAY=" + display + " ";
}

// Into a folder of the run's own: every worktree on a machine runs these tests.
fs::path Shoot(const ShotCase& shot, const fs::path& dir) {
  const fs::path png = dir / (shot.name + ".png");
  const int place =
      shot.shippedLevel > 0 ? test::ShippedPositionOf(shot.shippedLevel) : shot.savedLevel;
  if (shot.shippedLevel > 0) {
    EXPECT_GT(place, 0) << "Lv" << shot.shippedLevel << " is not in the play order";
  }
  if (place > 0) test::SaveLevelToPlay(dir / "data", place);
  std::string command = DisplayEnvironment() + "SDL_AUDIODRIVER=dummy " + ZARQ_BINARY +
                        " play --data-dir " + (dir / "data").string() + " --scene " + shot.scene +
                        " --frames " + std::to_string(shot.frames) + " --screenshot " +
                        png.string();
  if (!shot.script.empty())
    command += std::string(" --script ") + ZARQ_TEST_FIXTURES + "/frontend/" + shot.script;
  command += " > " + (dir / "out.txt").string() + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return png;
}

void PrintTo(const ShotCase& shot, std::ostream* out) {
  *out << shot.name;
}

class ScreenshotTest : public testing::TestWithParam<ShotCase> {};

TEST_P(ScreenshotTest, LooksAsAPlayerExpects) {
  const ShotCase& shot = GetParam();
  test::TempDir dir("shot-" + shot.name);
  const Picture picture = Load(Shoot(shot, dir.path()));
  ASSERT_EQ(picture.width, 540);
  ASSERT_EQ(picture.height, 960);
  for (const Region& region : shot.regions) {
    const Measure measure = MeasureRegion(picture, region);
    EXPECT_GE(measure.share, region.share)
        << region.what << ": mean colour " << measure.mean.r << "," << measure.mean.g << ","
        << measure.mean.b << "; expected " << region.color.r << "," << region.color.g << ","
        << region.color.b;
  }
}

const ShotCase kShots[] = {
    {"splash",
     "Splash",
     30,
     "",
     {
         {"the publisher's logo in the middle",
          0.25f,
          0.43f,
          0.75f,
          0.55f,
          {255, 158, 64},
          40,
          0.6f},
         {"its name written on it", 0.3f, 0.39f, 0.7f, 0.45f, {30, 30, 40}, 50, 0.1f},
         {"the sky's top above it", 0.0f, 0.0f, 1.0f, 0.2f, {108, 92, 242}, 40, 0.9f},
     }},
    {"runner_level",
     "Splash",
     330,
     "swipe-to-run.jsonl",
     {
         {"the road in front of the runner", 0.3f, 0.85f, 0.7f, 0.95f, {245, 240, 235}, 30, 0.8f},
         {"the swipe hint's hand under the runner",
          0.47f,
          0.73f,
          0.54f,
          0.755f,
          {250, 194, 148},
          30,
          0.8f},
         {"grass beside the road", 0.0f, 0.35f, 0.1f, 0.45f, {180, 240, 160}, 60, 0.5f},
         {"the runner's pink shirt", 0.46f, 0.485f, 0.54f, 0.52f, {255, 92, 143}, 60, 0.4f},
         {"the sky above", 0.2f, 0.0f, 0.8f, 0.08f, {170, 205, 250}, 50, 0.8f},
         {"the pause button at the top left",
          0.05f,
          0.03f,
          0.15f,
          0.08f,
          {255, 255, 255},
          30,
          0.5f},
         {"the level's name in the HUD", 0.38f, 0.04f, 0.62f, 0.065f, {255, 255, 255}, 60, 0.1f},
     },
     test::kFirstShippedRunnerLevel},
    // The whole first runner level, steered, to its end.
    {"complete_panel",
     "Splash",
     2760,
     "finish-level.jsonl",
     {
         {"the next button", 0.25f, 0.645f, 0.75f, 0.72f, {250, 158, 41}, 40, 0.8f},
         {"the bonus claim button", 0.25f, 0.54f, 0.75f, 0.59f, {64, 199, 89}, 40, 0.8f},
         {"the headline over the panel", 0.2f, 0.145f, 0.8f, 0.18f, {255, 255, 255}, 40, 0.15f},
         {"the middle star", 0.48f, 0.25f, 0.52f, 0.27f, {255, 217, 26}, 50, 0.6f},
     },
     test::kFirstShippedRunnerLevel},
    // The first wardrobe level: a dress tapped, then held into the long compartment, which
    // stands open with the dress on its rail, the level's confetti above.
    {"wardrobe_level",
     "Splash",
     760,
     "wardrobe-level.jsonl",
     {
         {"the dress on the rail", 0.19f, 0.45f, 0.22f, 0.52f, {202, 59, 93}, 40, 0.6f},
         {"the open compartment's inside", 0.25f, 0.37f, 0.3f, 0.44f, {169, 132, 101}, 30, 0.7f},
         {"a closed door", 0.4f, 0.4f, 0.5f, 0.5f, {255, 255, 255}, 20, 0.8f},
         {"the wardrobe's top", 0.1f, 0.338f, 0.9f, 0.343f, {241, 190, 144}, 30, 0.5f},
         {"the done button", 0.72f, 0.9f, 0.94f, 0.96f, {64, 199, 89}, 40, 0.6f},
     }},
    // The duel's choice: its opponent's portrait between the two health bars, which only
    // the duel shows.
    {"duel",
     "Splash",
     330,
     "",
     {
         {"the player's health bar, in the player's blue",
          0.05f,
          0.325f,
          0.33f,
          0.34f,
          {51, 140, 242},
          40,
          0.8f},
         {"the opponent's bar, in red", 0.67f, 0.325f, 0.95f, 0.34f, {230, 51, 51}, 40, 0.8f},
         {"the portrait's face", 0.48f, 0.31f, 0.52f, 0.33f, {250, 201, 162}, 40, 0.8f},
         {"the rock, paper and scissors buttons",
          0.1f,
          0.8f,
          0.3f,
          0.88f,
          {51, 140, 242},
          40,
          0.7f},
     },
     0,
     6},
    // Running, then a pointer tap where the HUD's pause button is.
    {"pause_menu",
     "Splash",
     540,
     "tap-pause.jsonl",
     {
         {"the resume button", 0.3f, 0.76f, 0.7f, 0.82f, {64, 199, 89}, 40, 0.8f},
         {"the title", 0.35f, 0.12f, 0.65f, 0.15f, {255, 255, 255}, 40, 0.15f},
         {"the music slider's fill", 0.31f, 0.275f, 0.55f, 0.285f, {250, 158, 41}, 40, 0.7f},
     },
     test::kFirstShippedRunnerLevel},
};

INSTANTIATE_TEST_SUITE_P(Shots, ScreenshotTest, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<ShotCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace zarq

namespace zarq {
namespace {

std::string Output(const std::string& command) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
  return output;
}

// What a player did in the window replays headless to the same place: the recording is a
// sim script with the times of the frames the input arrived in. Every run starts at the first
// runner level.
TEST(RecordTest, ARecordedSessionReplaysInTheSimToTheSameOutcome) {
  test::TempDir folder("record");
  const fs::path& dir = folder.path();
  for (const char* run : {"play", "replayed", "original"})
    test::SaveLevelToPlay(dir / run, test::kFirstShippedRunnerLevel);
  const std::string script = ZARQ_TEST_FIXTURES "/frontend/swipe-to-run.jsonl";
  const fs::path recording = dir / "session.jsonl";
  // Off screen: on the shared display, other tests' windows take the focus, and a pause that
  // lands on the swipe makes the recording a different session from the script.
  const std::string play = std::string("env -u DISPLAY SDL_VIDEODRIVER=offscreen ") +
                           "SDL_AUDIODRIVER=dummy " + ZARQ_BINARY + " play --data-dir " +
                           (dir / "play").string() + " --frames 420 --script " + script +
                           " --record " + recording.string() + " 2>&1";
  const std::string said = Output(play);
  EXPECT_NE(said.find("replay it with zarq sim --input"), std::string::npos) << said;

  std::ifstream lines(recording);
  int pointer = 0;
  for (std::string line; std::getline(lines, line);) {
    const double t = std::stod(line.substr(line.find(':') + 1));
    EXPECT_NEAR(t * 60.0, std::round(t * 60.0), 1e-6) << "at a frame's time: " << line;
    if (line.find("\"pointer\"") != std::string::npos) ++pointer;
  }
  EXPECT_EQ(pointer, 4) << "the script's swipe, as it was fed";

  auto sim = [&](const std::string& input, const char* run) {
    return Output(std::string(ZARQ_BINARY) + " sim --frames 420 --screen 540x960 --data-dir " +
                  (dir / run).string() + " --input " + input +
                  " --watch SplineFollower.position --watch GameManager._playerInput 2>&1");
  };
  const std::string replayed = sim(recording.string(), "replayed");
  const std::string original = sim(script, "original");
  const auto watch = [](const std::string& report) {
    const std::size_t at = report.find("\"watch\"");
    return report.substr(at, report.find('}', at) - at);
  };
  EXPECT_NE(watch(original).find("\"GameManager._playerInput\": true"), std::string::npos)
      << original;
  EXPECT_EQ(watch(replayed), watch(original));
}

}  // namespace
}  // namespace zarq
