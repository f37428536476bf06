#pragma once
// A weapon or tool that hurts the zombie whose body it touches: `damage` on `bodyPart`, once
// each time it comes into touch.
#include "engine/content/TypeRegistry.h"
#include "zombies/TargetBodyPart.h"

namespace zarq {

class ZombieWeapon : public Component {
 public:
  float damage = 40.0f;
  TargetBodyPart bodyPart = TargetBodyPart::Body;

  void OnTriggerEntered(Collider& other) override;
  static void Describe(TypeBuilder<ZombieWeapon>& type);
};

}  // namespace zarq
