#pragma once
// Haptic feedback for taps and hits, honouring the saved haptics setting.
#include "engine/TypeRegistry.h"

namespace zarq {

class VibrationController : public Component {
 public:
  static void Describe(TypeBuilder<VibrationController>& type);
};

}  // namespace zarq
