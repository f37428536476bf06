#pragma once
// A pinhole view: where a world point shows on the screen and back. Viewport coordinates run
// 0..1 from the bottom-left corner, y up; their z is the depth along the view's forward axis.
#include "engine/core/Math.h"

namespace zarq {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction = kForward;  // unit length
  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct CameraProjection {
  Vec3 position{0.0f};
  Quat rotation = kNoRotation;
  float fieldOfView = 60.0f;  // vertical, degrees
  float aspect = 1.0f;        // width over height

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
};

}  // namespace zarq
