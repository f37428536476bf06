// The shipped cut-scene piece frames the same shot wherever the track heads: a short level of
// the shipped templates, laid once along the world's z and once turned, is run through the cut
// scene, and the view seen during it is compared in the piece's own frame.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/InputScript.h"
#include "app/Platform.h"
#include "app/Sim.h"
#include "engine/camera/Camera.h"
#include "engine/content/Scenes.h"
#include "player/ZarqPlayerController.h"
#include "tests/support/Maths.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

using Json = nlohmann::json;

Json At(float heading, float distance, float height = 0.0f) {
  const float radians = heading * 3.14159265f / 180.0f;
  return Json::array({std::sin(radians) * distance, height, std::cos(radians) * distance});
}

Json Piece(const std::string& templateName, float heading, float distance, Json extra = {}) {
  Json piece = {{"instance", "Track/" + templateName}, {"position", At(heading, distance)}};
  piece["rotation"] = Json::array({0, heading, 0});
  if (!extra.is_null()) piece.update(extra);
  return piece;
}

Json CamZone(const std::string& name, float heading, float distance) {
  return Piece("CamZone", heading, distance,
               {{"name", name},
                {"components",
                 Json::array({{{"type", "CamControlTrigger"},
                               {"camSetup",
                                {{"camOrbitRotation", heading}, {"camRotationY", heading}}}}})}});
}

// One straight of road at `heading`: a camera zone, the cut scene 30 units on and the zone
// that takes the view back where the cut scene's shot ends.
std::string LevelAlong(float heading) {
  Json content = Json::array({CamZone("CamZone", heading, 0.0f), Piece("CutScene", heading, 30.0f),
                              CamZone("CamZoneAfterCut", heading, 56.0f)});
  Json level = {
      {"name", "Lv21"},
      {"components",
       Json::array(
           {{{"type", "LevelManagerSimple"},
             {"hasPlayer", true},
             {"levelStages", {"Lv21/Stage1"}},
             {"dontIncreaseLevelId", false},
             {"gameCam", "Lv21/CameraRig/CamInputOffset/CamFollow/CamLerp/HandyCam/GameCam"},
             {"onFailCam", "Lv21/ZarqPlayer/FailCam"},
             {"someCustomBlend", {{"style", "EaseInOut"}, {"time", 1.2}}}}})},
      {"children",
       Json::array(
           {{{"name", "Track"},
             {"components", Json::array({{{"type", "SplinePath"},
                                          {"points",
                                           {At(heading, 0), At(heading, 5), At(heading, 115),
                                            At(heading, 120)}}}})}},
            {{"instance", "ZarqPlayer"},
             {"components",
              Json::array({{{"type", "SplineFollower"},
                            {"spline", {{"path", "Lv21/Track"}, {"type", "SplinePath"}}}}})},
             {"children",
              Json::array({{{"instance", "Collectibles/Keepers"}},
                           {{"name", "FailCam"},
                            {"shown", false},
                            {"components", Json::array({{{"type", "VirtualCamera"}}})}}})}},
            {{"instance", "Cameras/FollowRig"}, {"name", "CameraRig"}},
            {{"name", "Stage1"},
             {"components", Json::array({{{"type", "StageSetupSimple"},
                                          {"musicType", 0},
                                          {"stageObjects", "Lv21/Stage1/Content"}}})},
             {"children", Json::array({{{"name", "Content"}, {"children", content}}})}}})}};
  return level.dump(2);
}

struct Shot {
  bool seen = false;        // the cut scene's view went live
  Vec3 position{0.0f};      // the camera, in the cut-scene piece's frame
  Vec3 forward{0.0f};       // where it looks, in the same frame
  Vec3 runnerInView{0.0f};  // the runner's viewport point
};

// Plays the level along `heading` from the splash, with one short swipe to start the run, and
// takes the camera once the cut scene, which holds the runner's controls while it lasts, has
// swung the view round to its shot.
Shot ShotAlong(float heading) {
  test::TempContent content("cutscene");
  std::filesystem::copy(
      ZARQ_CONTENT_DIR, content.root(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  content.Write("Levels/Lv21", LevelAlong(heading));
  test::TempDir data("cutscene-data");
  PlatformOptions options;
  options.content = content.root();
  options.clock = kDefaultSimClock;
  options.dataDir = data.path();
  std::unique_ptr<World> world = MakeWorld(options);
  EXPECT_TRUE(world->service<Scenes>().LoadNow("Splash"));
  std::istringstream text(R"({"t": 5.0, "pointer": "down", "x": 540, "y": 600}
{"t": 5.05, "pointer": "move", "x": 565, "y": 600}
{"t": 5.1, "pointer": "up", "x": 565, "y": 600})");
  std::string error;
  const auto events = ParseInputScript(text, &error);
  EXPECT_TRUE(events) << error;
  std::size_t next = 0;
  bool running = false;    // the runner has been given control
  double cutSince = -1.0;  // when the cut scene took it away
  Shot shot;
  const double interval = 1.0 / 60.0;
  for (long frame = 0; frame < 60L * 20 && !shot.seen; ++frame) {
    const double now = static_cast<double>(frame) * interval;
    while (events && next < events->size() && (*events)[next].t <= now + 1e-9)
      FireScriptEvent(*world, (*events)[next++]);
    world->Step(interval);
    const ZarqPlayerController* runner = world->FindFirst<ZarqPlayerController>();
    if (!runner) continue;
    if (cutSince < 0.0) {
      if (running && !runner->run) cutSince = now;
      running = running || runner->run;
      continue;
    }
    if (now < cutSince + 2.2) continue;
    const SceneObject* piece = world->FindByPath("Lv21/Stage1/Content/CutScene");
    const Camera* camera = Camera::Main(*world);
    if (!piece || !camera) break;
    const Transform& frameOf = piece->transform();
    const Transform& pose = camera->object().transform();
    shot.seen = true;
    shot.position = frameOf.InverseTransformPoint(pose.position());
    shot.forward = frameOf.InverseTransformDirection(pose.forward());
    shot.runnerInView = camera->WorldToViewportPoint(runner->object().transform().position());
  }
  return shot;
}

TEST(CutSceneHeading, TheShotIsTheSameOnATurnedTrackAndFramesTheRunner) {
  const Shot straight = ShotAlong(0.0f);
  const Shot turned = ShotAlong(35.0f);
  ASSERT_TRUE(straight.seen);
  ASSERT_TRUE(turned.seen);
  test::ExpectNear(turned.position, straight.position, 0.05f);
  test::ExpectNear(turned.forward, straight.forward, 0.01f);
  for (const Shot* shot : {&straight, &turned}) {
    EXPECT_GT(shot->runnerInView.z, 0.0f);
    EXPECT_GT(shot->runnerInView.x, 0.1f);
    EXPECT_LT(shot->runnerInView.x, 0.9f);
    EXPECT_GT(shot->runnerInView.y, 0.05f);
    EXPECT_LT(shot->runnerInView.y, 0.95f);
  }
}

}  // namespace
}  // namespace zarq
