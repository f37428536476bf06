#pragma once
// Colliders' shapes in world space and the geometry the physics service asks of them: whether
// two overlap (and how to part them), and where a ray first enters one.
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace zarq {

class SceneObject;

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule };

// An axis-aligned box in world space.
struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  // Touching counts: the bounds are a coarse first test.
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
  }
};

// Where an object's transform chain puts it: world position, rotation and lossy scale, in one
// walk up the parents (the same values Transform computes one by one).
struct Pose {
  Vec3 position{0.0f};
  Quat rotation = kNoRotation;
  Vec3 scale{1.0f};
};
Pose WorldPose(const SceneObject& object);

// A box: centre, unit axes, half extents. A sphere: centre, radius. A capsule: the segment
// from centre - halfSegment to centre + halfSegment, swept by radius.
struct WorldShape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center{0.0f};
  Vec3 axes[3] = {kRight, kUp, kForward};
  Vec3 half{0.0f};
  Vec3 halfSegment{0.0f};
  float radius = 0.0f;
};

// Local shape values placed by a pose. Scale works as it does for drawing: a box's size by each
// axis of the scale, a sphere's radius by the largest one; a capsule's height by the scale along
// its axis and its radius by the larger of the other two.
WorldShape PlaceBox(const Pose& pose, Vec3 center, Vec3 size);
WorldShape PlaceSphere(const Pose& pose, Vec3 center, float radius);
WorldShape PlaceCapsule(const Pose& pose, Vec3 center, float radius, float height, int axis);
Bounds BoundsOf(const WorldShape& shape);

// Moving the first shape by normal × depth parts the two.
struct Contact {
  Vec3 normal{0.0f};
  float depth = 0.0f;
};
// True when the shapes overlap; shapes that only touch do not. With `contact`, also how to
// part them.
bool Overlap(const WorldShape& a, const WorldShape& b, Contact* contact = nullptr);
// A box whose axes are the world's: all the placing keeps of one, since its bounds are its shape.
struct AlignedBox {
  Vec3 center{0.0f};
  Vec3 half{0.0f};
  Bounds bounds() const { return {center - half, center + half}; }
};
// The same answer for two boxes whose axes are the world's, where the bounds decide: the
// general test's face axes reduce to these three sums, and its edge axes repeat them.
bool OverlapAligned(const AlignedBox& a, const AlignedBox& b, Contact* contact);
// The same without the way out, inline: triggers ask it of thousands of pairs a step.
inline bool OverlapAligned(const AlignedBox& a, const AlignedBox& b) {
  const Vec3 between = b.center - a.center;
  bool overlap = true;
  for (int i = 0; i < 3; ++i) overlap &= !((a.half[i] + b.half[i]) - std::abs(between[i]) <= 0.0f);
  return overlap;
}
bool OverlapAligned(const WorldShape& a, const WorldShape& b, Contact* contact = nullptr);
bool IsAlignedBox(const WorldShape& shape);

// Where a ray (unit direction) first enters a shape, within `maxDistance`. A ray that starts
// inside a shape does not hit it.
struct RayEntry {
  float distance = 0.0f;
  Vec3 normal{0.0f};
};
bool RayEnters(const WorldShape& shape, Vec3 origin, Vec3 direction, float maxDistance,
               RayEntry& entry);

}  // namespace zarq
