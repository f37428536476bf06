#include "effects/Flicker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zarq {
namespace {

constexpr float kBuriedHeight = -3.0f;
constexpr float kSinkRate = 0.25f;  // of the way per game second

}  // namespace

void Flicker::Describe(TypeBuilder<Flicker>& type) {
  type.Field("GFX", &Flicker::GFX).Operation("RemoveBody", &Flicker::RemoveBody);
}
ZARQ_REGISTER(Flicker);

void Flicker::OnStart() {
  // Made and dropped unstarted: the routine pool takes room for its frame as the level loads,
  // not when it first runs mid-level.
  [[maybe_unused]] const Routine unstarted = RemoveBodyIE(0.0f);
}

void Flicker::RemoveBody(float delay) {
  StartRoutine(RemoveBodyIE(delay));
}

// Without a body object there is nothing to sink; the object stays as it is.
Routine Flicker::RemoveBodyIE(float delay) {
  co_await Wait(delay);
  if (GFX.empty() || !GFX.front()) co_return;
  const Vec3 lying = GFX.front()->transform().position();
  const Vec3 buried{lying.x, kBuriedHeight, lying.z};
  float t = 0.0f;
  while (true) {
    if (!GFX.front()) co_return;
    t += world().time().deltaTime() * kSinkRate;
    transform().SetPosition(Lerp(GFX.front()->transform().position(), buried, Clamp01(t)));
    co_await NextFrame();
    if (t >= 1.0f) break;
  }
  object().SetShown(false);
}

}  // namespace zarq
