/*
 * Sets `force` from the pointer, then pushes the body: sideways by mouse travel while held,
 * straight ahead from the release on, and otherwise with the last `force`.
 */
#include "player/PointerPush.h"

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"

namespace zarq {

void PushByPointer(World& world, RigidBody* body, Vec3& force, float speed) {
  if (const Input* input = world.FindService<Input>()) {
    if (input->pointerHeld())
      force = Vec3(input->Axis("Mouse X"), 0.0f, 1.0f);
    else if (input->pointerReleasedThisFrame())
      force = Vec3(0.0f, 0.0f, 1.0f);
  }
  if (body) body->AddForce(speed * force * world.time().fixedDeltaTime());
}

}  // namespace zarq
