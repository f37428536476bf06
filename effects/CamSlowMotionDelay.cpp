/*
 * Lowers the world's time scale for a stretch of real time by running one of two routines, then
 * puts it back to full speed. Both routines are started only after this component's running ones
 * are stopped, so a newer request replaces an older one. The flagged routine also holds
 * slowMotionEffect true on the root, and the plain starter gives way while that flag is up.
 */
#include "effects/CamSlowMotionDelay.h"

#include "engine/core/World.h"
#include "shell/ZarqPrefab.h"

namespace zarq {
namespace {

constexpr float kFlaggedTimeScale = 0.3f;

}  // namespace

void CamSlowMotionDelay::Describe(TypeBuilder<CamSlowMotionDelay>& type) {
  type.Field("slowMotionTimeScale", &CamSlowMotionDelay::slowMotionTimeScale)
      .Field("_zarqPrefab", &CamSlowMotionDelay::_zarqPrefab)
      .Operation("SlowMotionEffect", &CamSlowMotionDelay::SlowMotionEffect)
      .Operation("EndMotionEffect", &CamSlowMotionDelay::EndMotionEffect)
      .Operation("StartSlowMotionDelayNew", &CamSlowMotionDelay::StartSlowMotionDelayNew)
      .Operation("StartSlowMotionDelay", &CamSlowMotionDelay::StartSlowMotionDelay);
}
ZARQ_REGISTER(CamSlowMotionDelay);

void CamSlowMotionDelay::SlowMotionEffect(float duration) {
  StopAllRoutines();
  StartRoutine(FlaggedSlowMotion(duration));
}

void CamSlowMotionDelay::EndMotionEffect() {
  // Stopping comes first: a flagged routine left running would find the scale at 1 and slow the
  // game again.
  StopAllRoutines();
  SetFlag(false);
  world().time().SetTimeScale(1.0f);
}

void CamSlowMotionDelay::StartSlowMotionDelayNew(float duration) {
  // Without a root there is no flag to respect, and the plain slowdown starts.
  if (ZarqPrefab* root = Root(); root && root->slowMotionEffect) return;
  StopAllRoutines();
  StartRoutine(PlainSlowMotion(duration));
}

void CamSlowMotionDelay::StartSlowMotionDelay(float) {}

// Counted in real seconds, so the slowed game does not stretch it. A pause (time scale 0)
// starts the count again; anything that restores full speed meanwhile is slowed back down.
Routine CamSlowMotionDelay::FlaggedSlowMotion(float duration) {
  Time& time = world().time();
  SetFlag(true);
  time.SetTimeScale(kFlaggedTimeScale);
  double start = time.realTimeSinceStartup();
  const double length = Time::DelaySeconds(duration);
  // With a length of 2 seconds and a pause ending 1.5 seconds in, the slowdown lasts 2 more
  // seconds from the last paused frame.
  while (time.realTimeSinceStartup() < start + length) {
    co_await NextFrame();
    if (time.timeScale() == 0.0f)
      start = time.realTimeSinceStartup();
    else if (time.timeScale() == 1.0f)
      time.SetTimeScale(kFlaggedTimeScale);
  }
  time.SetTimeScale(1.0f);
  SetFlag(false);
}

Routine CamSlowMotionDelay::PlainSlowMotion(float duration) {
  world().time().SetTimeScale(slowMotionTimeScale);
  co_await WaitReal(duration);
  world().time().SetTimeScale(1.0f);
}

ZarqPrefab* CamSlowMotionDelay::Root() {
  // Searches the world only while the reference is empty, then keeps what it found.
  if (!_zarqPrefab) _zarqPrefab = Ref<ZarqPrefab>(world().FindFirst<ZarqPrefab>());
  return _zarqPrefab.get();
}

void CamSlowMotionDelay::SetFlag(bool slowed) {
  if (ZarqPrefab* root = Root()) root->slowMotionEffect = slowed;
}

}  // namespace zarq
