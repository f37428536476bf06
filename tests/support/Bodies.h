#pragma once
// What a test asks of an object's rigid body.
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace zarq::test {

// Whether the object's body is moved by its transform rather than by the physics step.
inline bool Kinematic(const SceneObject& object) {
  return object.GetComponent<RigidBody>()->isKinematic;
}

}  // namespace zarq::test
