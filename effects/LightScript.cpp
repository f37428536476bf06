/*
 * Sets up to two repeating calls going when the component is created, one switching its light on
 * and off and one redrawing its intensity. Both flags are read only then, so changing them later
 * starts or stops nothing here.
 */
#include "effects/LightScript.h"

#include "engine/core/World.h"
#include "engine/render/Light.h"

namespace zarq {
namespace {

constexpr float kFirstTick = 0.5f;
constexpr float kTick = 0.1f;

}  // namespace

void LightScript::Describe(TypeBuilder<LightScript>& type) {
  type.Field("blink", &LightScript::blink)
      .Field("flame", &LightScript::flame)
      .Field("_light", &LightScript::_light)
      .Field("defaultInst", &LightScript::defaultInst)
      .Operation("BlinkLight", &LightScript::BlinkLight)
      .Operation("FlameLight", &LightScript::FlameLight);
}
ZARQ_REGISTER(LightScript);

void LightScript::OnCreated() {
  _light = Ref<Light>(GetComponent<Light>());
  if (_light) defaultInst = _light->intensity;
  if (blink) CallRepeating("BlinkLight", kFirstTick, kTick);
  if (flame) CallRepeating("FlameLight", kFirstTick, kTick);
}

// A lit lamp fails one tick in ten; a dark one catches again one tick in two.
void LightScript::BlinkLight() {
  if (!_light) return;
  if (world().random().Range(0, _light->enabled() ? 10 : 2) == 0)
    _light->SetEnabled(!_light->enabled());
}

void LightScript::FlameLight() {
  if (!_light) return;
  // Drawn around the stored intensity, not the current one, so the light cannot drift: a stored 2
  // gives values from 1 to 3.
  _light->intensity = world().random().Range(defaultInst * 0.5f, defaultInst * 1.5f);
}

}  // namespace zarq
