#pragma once
// Makes a rigid body trail the object it last touched: height and depth at once, a little
// further along, and the sideways position with a lag.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class RigidBody;

class SynchMovement : public Component {
 public:
  Ref<SceneObject> lastCollisionTrans;
  float lerpTime = 10.0f;
  float offsetZ = 1.5f;
  Vec3 newPos{0.0f};
  Ref<RigidBody> _rigidbody;

  void OnStart() override;
  void OnPhysicsStep() override;

  static void Describe(TypeBuilder<SynchMovement>& type);
};

}  // namespace zarq
