// What the sim reports and watches of the cameras.
#include <gtest/gtest.h>

#include "app/Sim.h"
#include "engine/content/Scenes.h"
#include "tests/support/Fixtures.h"

namespace zarq {
namespace {

// Runs the sim on the Views fixture and checks that the camera state can be read from outside,
// both in the final report and through watch paths. One test goes through RunSim with options, the
// other steps a world itself and evaluates the watches in the middle of a blend.
SimOptions ViewsScene() {
  return test::FixtureSim("camera", "Views");
}

TEST(CameraSimReport, NamesTheLiveViewItsFieldOfViewAndTheTimeScale) {
  SimOptions options = ViewsScene();
  options.seconds = 0.5;
  options.watch = {"CameraBrain.liveCamera", "MainCamera#Camera.fieldOfView"};
  nlohmann::ordered_json report;
  std::string error;
  ASSERT_TRUE(RunSim(options, report, &error)) << error;
  // Compares the dumped text, so the order of the keys and the way the numbers are written count
  // as well as the values.
  EXPECT_EQ(report["camera"].dump(),
            R"({"live":"Wide","blend":null,"fieldOfView":50.0,"timeScale":1.0})");
  EXPECT_EQ(report["watch"]["CameraBrain.liveCamera"], "Wide");
  EXPECT_EQ(report["watch"]["MainCamera#Camera.fieldOfView"], 50);
}

TEST(CameraSimReport, WatchesReadTheBlendInForce) {
  std::unique_ptr<World> world = MakeWorld(ViewsScene().platform);
  ASSERT_TRUE(world->service<Scenes>().LoadNow("Views"));
  world->Step(1.0 / 60.0);
  world->FindByPath("Close")->SetShown(true);
  // One step starts the blend and 30 more bring it to 0.5, so the scene's blend lasts one second.
  // Wide has 50 degrees, so 40 at the midpoint puts Close at 30.
  for (int i = 0; i < 31; ++i) world->Step(1.0 / 60.0);
  EXPECT_EQ(EvaluateWatch(*world, "CameraBrain.liveCamera"), "Close");
  EXPECT_EQ(EvaluateWatch(*world, "CameraBrain.blending"), true);
  EXPECT_EQ(EvaluateWatch(*world, "MainCamera#CameraBrain.blend.from"), "Wide");
  EXPECT_EQ(EvaluateWatch(*world, "CameraBrain.blend.style"), "Linear");
  EXPECT_NEAR(EvaluateWatch(*world, "CameraBrain.blend.progress").get<double>(), 0.5, 1e-4);
  EXPECT_NEAR(EvaluateWatch(*world, "Camera.fieldOfView").get<double>(), 40.0, 1e-3);
}

}  // namespace
}  // namespace zarq
