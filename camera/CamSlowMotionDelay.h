#pragma once
// Slow motion and its real-time duration.
#include "engine/TypeRegistry.h"

namespace zarq {

class CamSlowMotionDelay : public Component {
 public:
  void SlowMotionEffect(float duration);
  void EndMotionEffect();
  static void Describe(TypeBuilder<CamSlowMotionDelay>& type);
};

}  // namespace zarq
