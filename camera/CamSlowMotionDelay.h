#pragma once
// Slow motion and its real-time duration.
#include "engine/TypeRegistry.h"

namespace zarq {

class CamSlowMotionDelay : public Component {
 public:
  static void Describe(TypeBuilder<CamSlowMotionDelay>& type);
};

}  // namespace zarq
