#include "engine/physics/PhysicsShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"

namespace zarq {
namespace {

float Square(Vec3 v) {
  return glm::dot(v, v);
}

float MaxAbs(Vec3 v) {
  return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// The point of a box nearest to `p`; `local` receives p in the box's axes, unclamped.
Vec3 NearestOnBox(const WorldShape& box, Vec3 p, Vec3& local) {
  const Vec3 offset = p - box.center;
  Vec3 nearest = box.center;
  for (int i = 0; i < 3; ++i) {
    local[i] = glm::dot(offset, box.axes[i]);
    nearest += std::clamp(local[i], -box.half[i], box.half[i]) * box.axes[i];
  }
  return nearest;
}

float NearestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float length2 = Square(ab);
  return length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
}

// The nearest points of two segments p1-q1 and p2-q2.
void NearestOnSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
  constexpr float kTiny = 1e-12f;
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Square(d1), e = Square(d2), f = glm::dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kTiny && e <= kTiny) {
    s = t = 0.0f;
  } else if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denominator = a * e - b * b;
      // Parallel segments: any s will do; t then follows.
      s = denominator > kTiny * a * e ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f)
                                      : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

bool Balls(Vec3 pa, float ra, Vec3 pb, float rb, Contact* contact) {
  const Vec3 offset = pa - pb;
  const float distance2 = Square(offset);
  const float reach = ra + rb;
  if (distance2 >= reach * reach) return false;
  if (contact) {
    const float distance = std::sqrt(distance2);
    contact->normal = distance > 1e-9f ? offset / distance : kUp;
    contact->depth = reach - distance;
  }
  return true;
}

// A ball at `p` against a box; the contact moves the ball.
bool BallAndBox(Vec3 p, float radius, const WorldShape& box, Contact* contact) {
  Vec3 local;
  const Vec3 nearest = NearestOnBox(box, p, local);
  const Vec3 offset = p - nearest;
  const float distance2 = Square(offset);
  if (distance2 > 0.0f) {
    if (distance2 >= radius * radius) return false;
    if (contact) {
      const float distance = std::sqrt(distance2);
      contact->normal = offset / distance;
      contact->depth = radius - distance;
    }
    return true;
  }
  if (contact) {
    // The centre is inside: out through the nearest face.
    int face = 0;
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
      const float inside = box.half[i] - std::abs(local[i]);
      if (inside < least) {
        least = inside;
        face = i;
      }
    }
    contact->normal = box.axes[face] * (local[face] >= 0.0f ? 1.0f : -1.0f);
    contact->depth = radius + least;
  }
  return true;
}

// The parameter along a segment of its point nearest to a box. The distance from a point on
// the segment to the box is convex along it, so a golden-section search finds the least.
float SegmentNearestToBox(Vec3 a, Vec3 b, const WorldShape& box) {
  auto distance2 = [&](float t) {
    const Vec3 p = a + (b - a) * t;
    Vec3 local;
    return Square(p - NearestOnBox(box, p, local));
  };
  constexpr float kGolden = 0.618034f;
  float low = 0.0f, high = 1.0f;
  float x1 = high - kGolden * (high - low), x2 = low + kGolden * (high - low);
  float f1 = distance2(x1), f2 = distance2(x2);
  for (int i = 0; i < 40; ++i) {
    if (f1 <= f2) {
      high = x2;
      x2 = x1;
      f2 = f1;
      x1 = high - kGolden * (high - low);
      f1 = distance2(x1);
    } else {
      low = x1;
      x1 = x2;
      f1 = f2;
      x2 = low + kGolden * (high - low);
      f2 = distance2(x2);
    }
  }
  return 0.5f * (low + high);
}

// Spheres and capsules are both a segment swept by a radius (a sphere's is a point).
bool RoundAndBox(const WorldShape& round, const WorldShape& box, Contact* contact) {
  Vec3 p = round.center;
  if (Square(round.halfSegment) > 0.0f) {
    const Vec3 a = round.center - round.halfSegment, b = round.center + round.halfSegment;
    p = a + (b - a) * SegmentNearestToBox(a, b, box);
  }
  return BallAndBox(p, round.radius, box, contact);
}

bool RoundAndRound(const WorldShape& a, const WorldShape& b, Contact* contact) {
  Vec3 pa, pb;
  NearestOnSegments(a.center - a.halfSegment, a.center + a.halfSegment, b.center - b.halfSegment,
                    b.center + b.halfSegment, pa, pb);
  return Balls(pa, a.radius, pb, b.radius, contact);
}

// Whether a box's axes are unit and square to each other, as a rotation's are to a few ulps.
bool SquareAxes(const WorldShape& box) {
  constexpr float kOff = 1e-4f;
  for (int i = 0; i < 3; ++i) {
    if (!(std::abs(Square(box.axes[i]) - 1.0f) < kOff)) return false;
    if (!(std::abs(glm::dot(box.axes[i], box.axes[(i + 1) % 3])) < kOff)) return false;
  }
  return true;
}

// Whether two square boxes overlap so deeply that every axis the separating-axes test below
// could try finds their projections overlapping, rounding and all, judged from `inner`'s
// centre in `outer`'s axes. Either the centre lies inside `outer` a quarter of its reach from
// each face, or it lies within three quarters of `inner`'s thinnest half size of `outer`: along
// any axis the margin left is then a quarter of a half size, which the rounding of sums of the
// sizes (a few ulps of them) cannot eat while that half size is not a tiny part of them. A
// pile of pick-ups drawn to one point is nearly all such pairs, and this costs a few dot
// products instead of fifteen axes.
bool DeeplyOverlapping(const WorldShape& outer, const WorldShape& inner) {
  const Vec3 between = inner.center - outer.center;
  const float sizes = outer.half.x + outer.half.y + outer.half.z + inner.half.x + inner.half.y +
                      inner.half.z + std::abs(between.x) + std::abs(between.y) +
                      std::abs(between.z);
  auto thick = [sizes](const WorldShape& box, float& thinnest) {
    thinnest = std::min({box.half.x, box.half.y, box.half.z});
    return thinnest > 0.01f * sizes && thinnest > 1e-30f;
  };
  bool inside = true;
  float outside2 = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float along = std::abs(glm::dot(between, outer.axes[i]));
    inside = inside && along <= 0.75f * outer.half[i];
    const float beyond = std::max(along - outer.half[i], 0.0f);
    outside2 += beyond * beyond;
  }
  float thinOuter = 0.0f, thinInner = 0.0f;
  if (inside && thick(outer, thinOuter)) return true;
  return thick(inner, thinInner) && outside2 <= (0.75f * thinInner) * (0.75f * thinInner);
}

bool SameAxes(const WorldShape& a, const WorldShape& b) {
  bool same = true;
  for (int i = 0; i < 3; ++i) same &= a.axes[i] == b.axes[i];
  return same;
}

enum class Verdict : std::uint8_t { Apart, Overlapping, Undecided };

// Two square boxes turned alike (siblings of one turned parent: gems gathered on a keeper) are
// as good as unturned in their shared axes, and the three face axes decide. The separating-axes
// test below asks the same three and then its edge axes, whose reach and gap differ from those
// of the face axes by the axes' want of squareness (a ten-thousandth at most) times the sizes
// and by rounding: a margin of two thousandths of the sizes leaves its answer beyond doubt.
// Within that margin of touching the full test answers.
Verdict AlikeTurned(const WorldShape& a, const WorldShape& b) {
  const Vec3 between = b.center - a.center;
  const Vec3 reach = a.half + b.half;
  Vec3 gap;
  for (int i = 0; i < 3; ++i) gap[i] = std::abs(glm::dot(between, a.axes[i]));
  const float sizes =
      reach.x + reach.y + reach.z + std::abs(between.x) + std::abs(between.y) + std::abs(between.z);
  const float margin = 2e-3f * sizes;
  const Vec3 left = reach - gap;
  if (left.x > margin && left.y > margin && left.z > margin) return Verdict::Overlapping;
  if (left.x < -margin || left.y < -margin || left.z < -margin) return Verdict::Apart;
  return Verdict::Undecided;
}

// Separating axes: the faces of both boxes and the crosses of their edges. Any direction whose
// projections do not overlap proves the boxes apart, so nearly parallel edges need no care.
bool Boxes(const WorldShape& a, const WorldShape& b, Contact* contact) {
  if (!contact) {
    if (SameAxes(a, b)) {
      if (SquareAxes(a)) {
        const Verdict verdict = AlikeTurned(a, b);
        if (verdict != Verdict::Undecided) return verdict == Verdict::Overlapping;
      }
    } else if (SquareAxes(a) && SquareAxes(b) &&
               (DeeplyOverlapping(a, b) || DeeplyOverlapping(b, a))) {
      return true;
    }
  }
  const Vec3 between = b.center - a.center;
  float leastDepth = std::numeric_limits<float>::max();
  Vec3 leastAxis = kUp;
  auto overlapsAlong = [&](Vec3 axis) {
    const float length2 = Square(axis);
    if (length2 < 1e-12f) return true;
    float reach = 0.0f;
    for (int i = 0; i < 3; ++i)
      reach += a.half[i] * std::abs(glm::dot(a.axes[i], axis)) +
               b.half[i] * std::abs(glm::dot(b.axes[i], axis));
    const float overlap = reach - std::abs(glm::dot(between, axis));
    if (overlap <= 0.0f) return false;
    if (contact) {
      const float length = std::sqrt(length2);
      if (overlap / length < leastDepth) {
        leastDepth = overlap / length;
        leastAxis = axis / length;
      }
    }
    return true;
  };
  for (int i = 0; i < 3; ++i)
    if (!overlapsAlong(a.axes[i]) || !overlapsAlong(b.axes[i])) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!overlapsAlong(glm::cross(a.axes[i], b.axes[j]))) return false;
  if (contact) {
    contact->normal = glm::dot(leastAxis, between) > 0.0f ? -leastAxis : leastAxis;
    contact->depth = leastDepth;
  }
  return true;
}

bool RayBall(Vec3 center, float radius, Vec3 origin, Vec3 direction, float& distance,
             Vec3& normal) {
  if (radius <= 0.0f) return false;
  const Vec3 offset = origin - center;
  const float b = glm::dot(offset, direction);
  const float c = Square(offset) - radius * radius;
  if (c < 0.0f || b > 0.0f) return false;  // starts inside, or points away
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return false;
  distance = -b - std::sqrt(discriminant);
  normal = (origin + direction * distance - center) / radius;
  return true;
}

bool RayBox(const WorldShape& box, Vec3 origin, Vec3 direction, float& distance, Vec3& normal) {
  const Vec3 offset = origin - box.center;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  Vec3 enterNormal = kUp;
  for (int i = 0; i < 3; ++i) {
    const float start = glm::dot(offset, box.axes[i]);
    const float along = glm::dot(direction, box.axes[i]);
    if (std::abs(along) < 1e-12f) {
      if (std::abs(start) > box.half[i]) return false;
      continue;
    }
    float near = (-box.half[i] - start) / along;
    float far = (box.half[i] - start) / along;
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enterNormal = box.axes[i] * (along > 0.0f ? -1.0f : 1.0f);
    }
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  if (enter < 0.0f) return false;  // starts inside, or the box is behind
  distance = enter;
  normal = enterNormal;
  return true;
}

bool RayCapsule(const WorldShape& capsule, Vec3 origin, Vec3 direction, float& distance,
                Vec3& normal) {
  const Vec3 a = capsule.center - capsule.halfSegment, b = capsule.center + capsule.halfSegment;
  const float radius = capsule.radius;
  if (Square(origin - (a + (b - a) * NearestOnSegment(origin, a, b))) < radius * radius)
    return false;
  bool hit = false;
  distance = std::numeric_limits<float>::infinity();
  // The side: the infinite cylinder about the axis, within the segment's length.
  const float halfLength = std::sqrt(Square(capsule.halfSegment));
  if (halfLength > 0.0f) {
    const Vec3 axis = capsule.halfSegment / halfLength;
    const Vec3 offset = origin - capsule.center;
    const float alongDirection = glm::dot(direction, axis);
    const float alongOffset = glm::dot(offset, axis);
    const Vec3 across = direction - alongDirection * axis;
    const Vec3 acrossOffset = offset - alongOffset * axis;
    const float qa = Square(across);
    const float qb = glm::dot(acrossOffset, across);
    const float qc = Square(acrossOffset) - radius * radius;
    const float discriminant = qb * qb - qa * qc;
    if (qa > 1e-12f && discriminant >= 0.0f) {
      const float t = (-qb - std::sqrt(discriminant)) / qa;
      if (t >= 0.0f && std::abs(alongOffset + t * alongDirection) <= halfLength) {
        hit = true;
        distance = t;
        normal = glm::normalize(acrossOffset + t * across);
      }
    }
  }
  for (Vec3 end : {a, b}) {
    float t;
    Vec3 n;
    if (RayBall(end, radius, origin, direction, t, n) && t < distance) {
      hit = true;
      distance = t;
      normal = n;
    }
  }
  return hit;
}

}  // namespace

Pose WorldPose(const SceneObject& object) {
  const Transform& own = object.transform();
  Pose pose{own.localPosition, own.localRotation, own.localScale};
  for (const SceneObject* parent = object.parent(); parent; parent = parent->parent()) {
    const Transform& up = parent->transform();
    pose.position = up.localPosition + up.localRotation * (up.localScale * pose.position);
    pose.rotation = up.localRotation * pose.rotation;
    pose.scale = up.localScale * pose.scale;
  }
  return pose;
}

WorldShape PlaceBox(const Pose& pose, Vec3 center, Vec3 size) {
  const glm::mat3 turn = glm::mat3_cast(pose.rotation);
  WorldShape shape;
  shape.kind = ShapeKind::Box;
  shape.center = pose.position + turn * (pose.scale * center);
  for (int i = 0; i < 3; ++i) shape.axes[i] = turn[i];
  shape.half = glm::abs(pose.scale * size) * 0.5f;
  return shape;
}

WorldShape PlaceSphere(const Pose& pose, Vec3 center, float radius) {
  WorldShape shape;
  shape.kind = ShapeKind::Sphere;
  shape.center = pose.position + pose.rotation * (pose.scale * center);
  shape.radius = std::abs(radius) * MaxAbs(pose.scale);
  return shape;
}

WorldShape PlaceCapsule(const Pose& pose, Vec3 center, float radius, float height, int axis) {
  axis = std::clamp(axis, 0, 2);
  const glm::mat3 turn = glm::mat3_cast(pose.rotation);
  WorldShape shape;
  shape.kind = ShapeKind::Capsule;
  shape.center = pose.position + turn * (pose.scale * center);
  for (int i = 0; i < 3; ++i) shape.axes[i] = turn[i];
  shape.radius = std::abs(radius) * std::max(std::abs(pose.scale[(axis + 1) % 3]),
                                             std::abs(pose.scale[(axis + 2) % 3]));
  const float halfLength =
      std::max(0.0f, 0.5f * std::abs(height * pose.scale[axis]) - shape.radius);
  shape.halfSegment = turn[axis] * halfLength;
  return shape;
}

Bounds BoundsOf(const WorldShape& shape) {
  Vec3 extent;
  if (shape.kind == ShapeKind::Box)
    extent = glm::abs(shape.axes[0]) * shape.half.x + glm::abs(shape.axes[1]) * shape.half.y +
             glm::abs(shape.axes[2]) * shape.half.z;
  else
    extent = glm::abs(shape.halfSegment) + Vec3(shape.radius);
  return {shape.center - extent, shape.center + extent};
}

bool Overlap(const WorldShape& a, const WorldShape& b, Contact* contact) {
  if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return Boxes(a, b, contact);
  if (b.kind == ShapeKind::Box) return RoundAndBox(a, b, contact);
  if (a.kind == ShapeKind::Box) {
    if (!RoundAndBox(b, a, contact)) return false;
    if (contact) contact->normal = -contact->normal;
    return true;
  }
  return RoundAndRound(a, b, contact);
}

bool OverlapAligned(const WorldShape& a, const WorldShape& b, Contact* contact) {
  return OverlapAligned(AlignedBox{a.center, a.half}, AlignedBox{b.center, b.half}, contact);
}

bool OverlapAligned(const AlignedBox& a, const AlignedBox& b, Contact* contact) {
  const Vec3 between = b.center - a.center;
  float leastDepth = std::numeric_limits<float>::max();
  int leastAxis = 1;
  for (int i = 0; i < 3; ++i) {
    const float overlap = (a.half[i] + b.half[i]) - std::abs(between[i]);
    if (overlap <= 0.0f) return false;
    if (overlap < leastDepth) {
      leastDepth = overlap;
      leastAxis = i;
    }
  }
  if (contact) {
    const Vec3 axis = leastAxis == 0 ? kRight : leastAxis == 1 ? kUp : kForward;
    contact->normal = glm::dot(axis, between) > 0.0f ? -axis : axis;
    contact->depth = leastDepth;
  }
  return true;
}

bool IsAlignedBox(const WorldShape& shape) {
  return shape.kind == ShapeKind::Box && shape.axes[0] == kRight && shape.axes[1] == kUp &&
         shape.axes[2] == kForward;
}

bool RayEnters(const WorldShape& shape, Vec3 origin, Vec3 direction, float maxDistance,
               RayEntry& entry) {
  float distance = 0.0f;
  Vec3 normal;
  bool hit = false;
  switch (shape.kind) {
    case ShapeKind::Box:
      hit = RayBox(shape, origin, direction, distance, normal);
      break;
    case ShapeKind::Sphere:
      hit = RayBall(shape.center, shape.radius, origin, direction, distance, normal);
      break;
    case ShapeKind::Capsule:
      hit = RayCapsule(shape, origin, direction, distance, normal);
      break;
  }
  if (!hit || distance > maxDistance) return false;
  entry.distance = distance;
  entry.normal = normal;
  return true;
}

}  // namespace zarq
