#pragma once
// Slows the whole game down for a number of real seconds. The flagged kind also marks the
// persistent root, so that music and slides sound slowed too; the plain kind never replaces
// a flagged one.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class ZarqPrefab;

class CamSlowMotionDelay : public Component {
 public:
  float slowMotionTimeScale = 0.2f;  // of the plain kind
  Ref<ZarqPrefab> _zarqPrefab;

  void SlowMotionEffect(float duration);
  void EndMotionEffect();
  void StartSlowMotionDelayNew(float duration);
  void StartSlowMotionDelay(float duration);
  static void Describe(TypeBuilder<CamSlowMotionDelay>& type);

 private:
  Routine FlaggedSlowMotion(float duration);
  Routine PlainSlowMotion(float duration);
  ZarqPrefab* Root();
  void SetFlag(bool slowed);
};

}  // namespace zarq
