// Lamps that blink and flames that flicker, by delayed calls every tenth of a second.
#include <gtest/gtest.h>

#include <set>

#include "app/Platform.h"
#include "effects/LightScript.h"
#include "engine/render/Light.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

constexpr double kFrame = 1.0 / 100.0;

struct Lamp {
  explicit Lamp(bool blink, bool flame) {
    SceneObject& object = world->CreateStagedObject("Lamp");
    light = &object.AddComponent<Light>();
    light->intensity = 2.0f;
    script = &object.AddComponent<LightScript>();
    script->blink = blink;
    script->flame = flame;
    world->GoLive(object);
  }
  void Run(double seconds) { test::RunSeconds(*world, seconds, kFrame); }

  std::unique_ptr<World> world = MakeWorld(PlatformOptions{});
  Light* light = nullptr;
  LightScript* script = nullptr;
};

TEST(EffectLightsTest, ALampWithNeitherFlickerNeverChanges) {
  Lamp lamp(false, false);
  lamp.Run(20.0);
  EXPECT_TRUE(lamp.light->enabled());
  EXPECT_FLOAT_EQ(lamp.light->intensity, 2.0f);
  EXPECT_EQ(lamp.script->_light.get(), lamp.light);
  EXPECT_FLOAT_EQ(lamp.script->defaultInst, 2.0f);
}

TEST(EffectLightsTest, AFlameStaysWithinHalfAndHalfAgainOfItsIntensityFromHalfASecond) {
  Lamp lamp(false, true);
  lamp.Run(0.49);
  EXPECT_FLOAT_EQ(lamp.light->intensity, 2.0f);
  std::set<float> seen;
  for (int tick = 0; tick < 100; ++tick) {
    lamp.Run(0.1);
    EXPECT_GE(lamp.light->intensity, 1.0f);
    EXPECT_LE(lamp.light->intensity, 3.0f);
    seen.insert(lamp.light->intensity);
  }
  EXPECT_GT(seen.size(), 90u) << "a new intensity each tick";
  EXPECT_TRUE(lamp.light->enabled());
}

// A lit lamp fails one tick in ten and a dark one comes back one in two, so over many ticks
// it is dark about a sixth of the time.
TEST(EffectLightsTest, ABlinkingLampIsDarkAboutASixthOfTheTime) {
  Lamp lamp(true, false);
  lamp.Run(0.49);
  EXPECT_TRUE(lamp.light->enabled());
  int dark = 0;
  constexpr int kTicks = 3000;
  for (int tick = 0; tick < kTicks; ++tick) {
    lamp.Run(0.1);
    if (!lamp.light->enabled()) ++dark;
  }
  EXPECT_NEAR(static_cast<double>(dark) / kTicks, 1.0 / 6.0, 0.03);
  EXPECT_FLOAT_EQ(lamp.light->intensity, 2.0f);
}

}  // namespace
}  // namespace zarq
