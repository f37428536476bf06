#pragma once
// Where the pointer points in the world, seen through the camera object tagged "MainCamera".
#include "engine/core/Math.h"

namespace zarq {

class SceneObject;
class World;

SceneObject* MainCamera(const World& world);
// The pointer in viewport units, 0..1 across the screen.
Vec2 PointerViewport(const World& world);
// The world point under a viewport position at `depth` in front of the camera, seen through
// the object's camera, or through a pinhole camera of 60 degrees when it has none.
Vec3 ViewportToWorld(const World& world, const SceneObject& camera, Vec2 viewport, float depth);

}  // namespace zarq
