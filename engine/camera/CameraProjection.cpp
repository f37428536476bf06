#include "engine/camera/CameraProjection.h"

#include <cmath>

namespace zarq {
namespace {

// The half extents of the view one unit in front of it.
Vec2 HalfExtentAtUnitDepth(const CameraProjection& view) {
  const float halfHeight = std::tan(glm::radians(view.fieldOfView) * 0.5f);
  return {halfHeight * view.aspect, halfHeight};
}

}  // namespace

Vec3 CameraProjection::WorldToViewport(Vec3 world) const {
  const Vec3 local = glm::inverse(rotation) * (world - position);
  // A point in the camera's own plane has no place on the screen; a hair of depth keeps the
  // numbers finite instead of spreading infinities through whatever reads them.
  constexpr float kNearest = 1e-6f;
  float depth = local.z;
  if (std::fabs(depth) < kNearest) depth = depth < 0.0f ? -kNearest : kNearest;
  const Vec2 half = HalfExtentAtUnitDepth(*this);
  return {(local.x / (depth * half.x) + 1.0f) * 0.5f, (local.y / (depth * half.y) + 1.0f) * 0.5f,
          local.z};
}

Vec3 CameraProjection::ViewportToWorld(Vec3 viewport) const {
  const Vec2 half = HalfExtentAtUnitDepth(*this) * viewport.z;
  const Vec3 local((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y,
                   viewport.z);
  return position + rotation * local;
}

}  // namespace zarq
