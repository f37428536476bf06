#pragma once
// The duel's swinging damage needle.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class DamageIndicator : public Component {
 public:
  static void Describe(TypeBuilder<DamageIndicator>& type);
};

}  // namespace zarq
