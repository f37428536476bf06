#pragma once
// A smooth path through control points. The curve is a centripetal Catmull-Rom spline: it
// passes through every point, and, unlike the uniform kind, never loops or overshoots where
// points are unevenly spaced. The end segments use a mirrored extra point, so the path starts
// and ends heading straight at its neighbour.
//
// Points are local to the path's object; everything the path answers is in world space, with
// the object's transform applied to the curve. `t` runs 0..1 by arc length in the world, so
// equal steps of t are equal distances, whatever the spacing of the points or the scale of
// the object. Consecutive duplicate points count once.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class SplinePath : public Component {
 public:
  std::vector<Vec3> points;

  // The world point at fraction `t` of the length (clamped to 0..1). With no points, the
  // object's position.
  Vec3 Sample(float t) const;
  Vec3 SampleAtDistance(float distance) const { return Sample(DistanceToT(distance)); }
  // The unit direction of travel at `t`; the object's forward where the path has no length.
  Vec3 Tangent(float t) const;
  // The path's frame at `t`: forward along the tangent, up leaning toward the object's up.
  Quat Rotation(float t) const;
  Vec3 Right(float t) const { return Rotation(t) * kRight; }
  Vec3 Up(float t) const { return Rotation(t) * kUp; }
  // Sample(t) and Rotation(t) together, the same values bit for bit, the place on the curve
  // looked up once: a follower asks for both every frame.
  struct Pose {
    Vec3 point{0.0f};
    Quat rotation = kNoRotation;
  };
  Pose PoseAt(float t) const;
  // World length.
  float length() const;
  float DistanceToT(float distance) const;
  // The t of the path's point nearest to `worldPoint`.
  float ClosestT(Vec3 worldPoint) const;

  static void Describe(TypeBuilder<SplinePath>& type);

 private:
  // The curve is measured at even parameter steps, about one per kSampleSpacing world units
  // of each segment's chord and never fewer than kMinSteps a segment; the length between two
  // measurements is taken as straight. Tight corners, where the pace along a segment's
  // parameter changes fast, need the fine spacing more than long straights do.
  static constexpr float kSampleSpacing = 0.05f;
  static constexpr int kMinSteps = 64;
  static constexpr int kMaxSteps = 4096;

  // One span of the curve between two control points: its four points, the mirrored ones at
  // the ends, and its knots, which depend on the points alone.
  struct Segment {
    Vec3 p0{0.0f}, p1{0.0f}, p2{0.0f}, p3{0.0f};
    float t1 = 0.0f, t2 = 0.0f, t3 = 0.0f;
  };

  struct Table {
    std::vector<Vec3> points;     // the control points it was built for, duplicates removed
    std::vector<Vec3> builtFrom;  // the same, as they were given
    std::vector<Segment> segments;
    Mat4 toWorld{1.0f};
    std::vector<float> parameters;  // segment index + fraction of each measurement
    std::vector<Vec3> samples;      // world points there
    std::vector<float> distances;   // arc length from the start to each
  };

  const Table& table() const;
  void Rebuild() const;
  Vec3 LocalPoint(float parameter) const;  // parameter: segment index + fraction
  Vec3 WorldPoint(float parameter) const;
  float ParameterAt(float t) const;
  // The direction of travel at `parameter` of a table with at least one segment and a length.
  Vec3 TangentAt(float parameter, float segments) const;

  mutable Table table_;
  mutable bool built_ = false;
};

}  // namespace zarq
