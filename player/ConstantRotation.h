#pragma once
// Spins its object about its own axes at a fixed rate, in game time.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class ConstantRotation : public Component {
 public:
  Vec3 rotationSpeed{0.0f};  // degrees per second about x, y and z

  void OnFrame() override;

  static void Describe(TypeBuilder<ConstantRotation>& type);
};

}  // namespace zarq
