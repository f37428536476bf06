// Haptic requests, the global switch, and the components that make them.
#include <gtest/gtest.h>

#include "audio/Vibrate.h"
#include "audio/VibrationController.h"
#include "engine/platform/Haptics.h"
#include "tests/audio/AudioScene.h"

namespace zarq::test {
namespace {

// Sends haptic requests through a VibrationController and reads back what the Haptics service
// recorded or still runs. HapticScene adds the controller to the persistent root, which the base
// class has already made by the time the member is initialised, so it relies on the default scene
// options. RequestOneOfEach sends the four kinds of request in a fixed order, and the tests depend
// on that order when they look requests up by index.
struct HapticScene : AudioScene {
  HapticScene() : controller(root->object().AddComponent<VibrationController>()) {}
  Haptics& haptics() const { return world->service<Haptics>(); }
  VibrationController& controller;
};

// The overload picks the kind: a type is predefined, two floats are a transient, and a third float
// makes it continuous with that duration in seconds.
void RequestOneOfEach(VibrationController& controller) {
  controller.Vibrate(HapticType::MediumImpact);
  controller.Vibrate(0.75f, 0.2f);
  controller.Vibrate(0.4f, 0.4f, 15.0f);
  controller.StopContinuousHaptic();
}

TEST(HapticsTest, RequestsAreRecordedWithTheirGameTime) {
  HapticScene scene;
  EXPECT_TRUE(scene.haptics().engineReady());
  EXPECT_TRUE(scene.haptics().enabled());
  scene.Run(75);
  RequestOneOfEach(scene.controller);

  nlohmann::ordered_json report;
  scene.haptics().AddToReport(report);
  EXPECT_EQ(report["haptics"], nlohmann::ordered_json::parse(R"([
      {"t": 1.25, "kind": "predefined", "type": "MediumImpact"},
      {"t": 1.25, "kind": "transient", "intensity": 0.75, "sharpness": 0.2},
      {"t": 1.25, "kind": "continuous", "intensity": 0.4, "sharpness": 0.4, "duration": 15},
      {"t": 1.25, "kind": "stopContinuous"}])"));

  // The options do not appear in the report, so they are read from the recorded requests
  // themselves.
  const std::vector<HapticRequest>& requests = scene.haptics().requests();
  EXPECT_FALSE(requests[0].options.fallbackVibration);
  EXPECT_EQ(requests[0].options.host.get(), &scene.controller);
  EXPECT_EQ(requests[2].options.fallbackType, HapticType::None);
  for (const HapticRequest& request : requests) {
    EXPECT_TRUE(request.options.controllerRumble);
    EXPECT_EQ(request.options.controller, kAllControllers);
  }
}

TEST(HapticsTest, NothingIsFeltWhileTheSwitchIsOff) {
  HapticScene scene;
  scene.controller.Vibrate(1.0f, 0.5f, 15.0f);
  // Switching off also ends the continuous haptic that is running, at once and without a frame.
  scene.haptics().SetEnabled(false);
  EXPECT_FALSE(scene.haptics().continuousRunning());
  RequestOneOfEach(scene.controller);
  // Only the request made before the switch counts: the four made while it is off are dropped.
  EXPECT_EQ(scene.haptics().requests().size(), 1u);

  scene.haptics().SetEnabled(true);
  scene.controller.Vibrate(HapticType::HeavyImpact);
  // The dropped requests are not replayed when the switch comes back on, so the total is 1 + 1.
  EXPECT_EQ(scene.haptics().requests().size(), 2u);
}

TEST(HapticsTest, AContinuousHapticRunsForItsDurationOrUntilStopped) {
  HapticScene scene;
  scene.controller.Vibrate(0.4f, 0.4f, 1.0f);
  scene.world->time().SetTimeScale(0.0f);  // a paused game does not stretch the motor's run
  // A duration of 1 s is 60 frames of real time, so the motor still runs after 59 and is done
  // after one more.
  scene.Run(59);
  EXPECT_TRUE(scene.haptics().continuousRunning());
  scene.Run(1);
  EXPECT_FALSE(scene.haptics().continuousRunning());

  scene.controller.Vibrate(0.4f, 0.4f, 15.0f);
  // 120 frames are only 2 s of the 15 asked for, so it is the stop call that ends this one.
  scene.Run(120);
  scene.controller.StopContinuousHaptic();
  EXPECT_FALSE(scene.haptics().continuousRunning());
}

TEST(HapticsTest, AStageObjectPlaysItsOwnTypeThroughTheController) {
  HapticScene scene;
  Vibrate& vibrate = scene.world->CreateObject("Event").AddComponent<Vibrate>();
  vibrate.myHapticType = HapticType::Warning;
  vibrate.VibrateMyHapticType();
  // The test never sets this reference; the component has found the controller on the root by
  // itself.
  EXPECT_EQ(vibrate.vibrationController.get(), &scene.controller);
  // A stage event names the type by its number.
  vibrate.type().FindOperation("VibrateMe")->call(vibrate, OperationArg(5));

  ASSERT_EQ(scene.haptics().requests().size(), 2u);
  EXPECT_EQ(scene.haptics().requests()[0].type, HapticType::Warning);
  // The number 5 passed as the argument arrives as MediumImpact, second in the record after the
  // Warning.
  EXPECT_EQ(scene.haptics().ToJson()[1]["type"], "MediumImpact");
}

}  // namespace
}  // namespace zarq::test
