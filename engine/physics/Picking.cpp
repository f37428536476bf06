/*
 * Turns the pointer's screen position into a ray through the main camera and returns what the
 * physics service finds along it, or nothing when one of the three is absent.
 */
#include "engine/physics/Picking.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"

namespace zarq {

std::optional<RaycastHit> PickUnderPointer(const World& world) {
  const Camera* camera = Camera::Main(world);
  const Input* input = world.FindService<Input>();
  const Physics* physics = world.FindService<Physics>();
  if (!camera || !input || !physics) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay(input->pointerPosition());
  return physics->Raycast(ray.origin, ray.direction);
}

}  // namespace zarq
