#pragma once
// What the player points at: the ray from the main camera through the pointer's screen
// position, into the physics scene on the default ray-cast layers, with no distance limit;
// the first collider it meets, triggers too.
#include <optional>

#include "engine/physics/Physics.h"

namespace zarq {

// Nothing without a main camera, an input or a physics service.
std::optional<RaycastHit> PickUnderPointer(const World& world);

}  // namespace zarq
