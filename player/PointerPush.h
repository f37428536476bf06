#pragma once
// The push shared by MoneyMovement and MoveScr.
#include "engine/core/Math.h"

namespace zarq {

class RigidBody;
class World;

// Steers `force` by the pointer this step and adds speed × force × step to the body.
void PushByPointer(World& world, RigidBody* body, Vec3& force, float speed);

}  // namespace zarq
