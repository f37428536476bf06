#pragma once
// Spins its object about its own axes at a fixed rate, in game time.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class ConstantRotation : public Component {
 public:
  Vec3 rotationSpeed{0.0f};  // degrees per second about x, y and z

  void OnFrame() override;

  static void Describe(TypeBuilder<ConstantRotation>& type);

 private:
  // One frame's turn, kept while a frame's angles stay the same bit for bit: at a steady frame
  // rate a trail of spinning pieces would work out the same sines every frame.
  Vec3 lastStep_{0.0f};
  Quat lastTurn_ = kNoRotation;
  bool turned_ = false;
};

}  // namespace zarq
