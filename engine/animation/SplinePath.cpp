/*
 * Turns control points into a measured world-space curve and answers questions about it by arc
 * length. Queries go through table(), which rebuilds the cached measurements when the points or
 * the object's transform have changed, so even const calls may rewrite them. ParameterAt turns a
 * fraction of the length into a curve parameter, and WorldPoint evaluates the curve there. The
 * private helpers read the table as it stands, so table() must have run first.
 */
#include "engine/animation/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/SceneObject.h"

namespace zarq {

void SplinePath::Describe(TypeBuilder<SplinePath>& type) {
  type.Field("points", &SplinePath::points);
}
ZARQ_REGISTER(SplinePath);

namespace {

// `value` clamped to low..high before it becomes an int: the cast of a float past the int range
// is undefined, and a segment long enough (or a point far enough) gives one. NaN is `low`.
int ClampToInt(float value, int low, int high) {
  // Written as a negated comparison because comparing with NaN is false, which sends NaN down this
  // branch.
  if (!(value > static_cast<float>(low))) return low;
  if (value >= static_cast<float>(high)) return high;
  return static_cast<int>(value);
}

// Bit for bit: the same inputs build the same table.
bool Same(const Mat4& a, const Mat4& b) {
  return std::memcmp(&a, &b, sizeof(Mat4)) == 0;
}
bool Same(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  // The empty test keeps memcmp from being handed the null pointer that an empty vector's data()
  // may return.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec3)) == 0);
}

// Centripetal knot spacing: the square root of the chord length.
float KnotStep(Vec3 from, Vec3 to) {
  return std::sqrt(glm::length(to - from));
}

// The knots of the segment p1..p2, spaced for the centripetal kind, starting at 0 at p0.
void SetKnots(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float& t1, float& t2, float& t3) {
  const float t0 = 0.0f;
  // Chords of 1, 4 and 9 give knots 1, 3 and 6. CatmullRom divides by the gaps between knots, so
  // neighbouring points must differ; Rebuild drops consecutive duplicates before this is called.
  t1 = t0 + KnotStep(p0, p1);
  t2 = t1 + KnotStep(p1, p2);
  t3 = t2 + KnotStep(p2, p3);
}

// Barry and Goldman's pyramid for the segment p1..p2 at u in 0..1, its knots worked out once.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t1, float t2, float t3, float u) {
  const float t0 = 0.0f;
  // At u = 0, t is t1 and the blends collapse to p1; at u = 1 they collapse to p2. Neighbouring
  // segments therefore meet at their shared control point.
  const float t = t1 + u * (t2 - t1);
  const Vec3 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
  const Vec3 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
  const Vec3 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
  const Vec3 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
  const Vec3 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
  return (t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2;
}

}  // namespace

const SplinePath::Table& SplinePath::table() const {
  // Content, the game and a moving parent may all change the curve; a rebuild is cheap next
  // to a stale answer.
  const Mat4 toWorld = transform().localToWorld();
  // Asked several times a frame by every follower: the common answer first, in two compares.
  if (built_ && Same(toWorld, table_.toWorld) && Same(points, table_.builtFrom)) return table_;
  // The slower test, by value, spares a rebuild when the bits differ but the curve does not: 0
  // against -0, or A, A, B against a table built for A, B.
  bool same = built_ && toWorld == table_.toWorld;
  if (same) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < points.size() && same; ++k) {
      if (k > 0 && points[k] == points[k - 1]) continue;
      same = i < table_.points.size() && table_.points[i++] == points[k];
    }
    // Catches a list that got shorter: A, B matches the start of a stored A, B, C but leaves i at
    // 2, not 3.
    same = same && i == table_.points.size();
  }
  if (!same) {
    // Must be set before Rebuild, which measures the curve through WorldPoint and so through this
    // matrix.
    table_.toWorld = toWorld;
    Rebuild();
  }
  return table_;
}

void SplinePath::Rebuild() const {
  built_ = true;
  table_.builtFrom = points;
  table_.points.clear();
  for (const Vec3& point : points)
    if (table_.points.empty() || point != table_.points.back()) table_.points.push_back(point);
  table_.segments.clear();
  table_.parameters.clear();
  table_.samples.clear();
  table_.distances.clear();
  // With no points the lists stay empty, and queries test for that before reading them. A single
  // point gives no segments and one sample at distance 0.
  if (table_.points.empty()) return;
  const std::vector<Vec3>& p = table_.points;
  for (std::size_t k = 0; k + 1 < p.size(); ++k) {
    Segment& segment = table_.segments.emplace_back();
    segment.p1 = p[k];
    segment.p2 = p[k + 1];
    // At the open ends the missing neighbour is mirrored: for p1 at 0 and p2 at 2, p0 is -2, and
    // p3 would be 4.
    segment.p0 = k > 0 ? p[k - 1] : 2.0f * segment.p1 - segment.p2;
    segment.p3 = k + 2 < p.size() ? p[k + 2] : 2.0f * segment.p2 - segment.p1;
    SetKnots(segment.p0, segment.p1, segment.p2, segment.p3, segment.t1, segment.t2, segment.t3);
  }
  // Adds the straight distance from the previous sample to a running total, so it must be called
  // with rising parameters. The distances then never fall, which the binary search in ParameterAt
  // relies on.
  auto measure = [this](float parameter) {
    const Vec3 point = WorldPoint(parameter);
    const float travelled = table_.samples.empty() ? 0.0f
                                                   : table_.distances.back() +
                                                         glm::length(point - table_.samples.back());
    table_.parameters.push_back(parameter);
    table_.samples.push_back(point);
    table_.distances.push_back(travelled);
  };
  measure(0.0f);
  for (std::size_t segment = 0; segment + 1 < table_.points.size(); ++segment) {
    const float chord = glm::length(WorldPoint(static_cast<float>(segment) + 1.0f) -
                                    WorldPoint(static_cast<float>(segment)));
    // The chord is in world units, so the object's scale counts. A chord of 2 asks for 40 steps
    // and gets 64, one of 10 gets 200, and one of 300 asks for 6000 and gets 4096.
    const int steps = ClampToInt(std::ceil(chord / kSampleSpacing), kMinSteps, kMaxSteps);
    // Starts at 1 because the segment's start was already measured, as the first sample or as the
    // end of the segment before.
    for (int k = 1; k <= steps; ++k)
      measure(static_cast<float>(segment) + static_cast<float>(k) / static_cast<float>(steps));
  }
}

Vec3 SplinePath::LocalPoint(float parameter) const {
  const std::vector<Segment>& segments = table_.segments;
  if (segments.empty()) return table_.points[0];
  const int count = static_cast<int>(segments.size());
  // The path's very end has no segment of its own: with 3 segments, parameter 3 becomes index 2
  // with u = 1.
  const int index = ClampToInt(std::floor(parameter), 0, count - 1);
  const float u = Clamp01(parameter - static_cast<float>(index));
  const Segment& s = segments[static_cast<std::size_t>(index)];
  return CatmullRom(s.p0, s.p1, s.p2, s.p3, s.t1, s.t2, s.t3, u);
}

Vec3 SplinePath::WorldPoint(float parameter) const {
  return Vec3(table_.toWorld * Vec4(LocalPoint(parameter), 1.0f));
}

float SplinePath::ParameterAt(float t) const {
  const std::vector<float>& d = table_.distances;
  if (d.size() < 2 || d.back() <= 0.0f) return 0.0f;
  const float wanted = Clamp01(t) * d.back();
  // The search skips the first entry so that index - 1 exists even for t = 0. With distances 0, 2,
  // 6 and t = 0.5, the wanted 3 lands on index 2, a quarter of the way from 2 to 6.
  auto after = std::lower_bound(d.begin() + 1, d.end(), wanted);
  if (after == d.end()) --after;
  const auto index = static_cast<std::size_t>(after - d.begin());
  const float span = d[index] - d[index - 1];
  const float within = span > 0.0f ? (wanted - d[index - 1]) / span : 0.0f;
  return Lerp(table_.parameters[index - 1], table_.parameters[index], within);
}

Vec3 SplinePath::Sample(float t) const {
  const Table& built = table();
  if (built.points.empty()) return transform().position();
  return WorldPoint(ParameterAt(t));
}

Vec3 SplinePath::TangentAt(float parameter, float segments) const {
  constexpr float kStep = 1e-3f;
  // Takes the direction between two points just either side; at an end the clamp leaves a
  // one-sided step, such as 0 to 0.001 at the start.
  const Vec3 ahead = WorldPoint(std::min(parameter + kStep, segments));
  const Vec3 behind = WorldPoint(std::max(parameter - kStep, 0.0f));
  const Vec3 direction = ahead - behind;
  const float size = glm::length(direction);
  return size > 0.0f ? direction / size : transform().forward();
}

Vec3 SplinePath::Tangent(float t) const {
  const Table& built = table();
  const float segments = static_cast<float>(built.points.size()) - 1.0f;
  // The segment test comes first: with no points `segments` is -1, and back() is never called on
  // an empty list.
  if (segments < 1.0f || built.distances.back() <= 0.0f) return transform().forward();
  return TangentAt(ParameterAt(t), segments);
}

Quat SplinePath::Rotation(float t) const {
  return LookRotation(Tangent(t), transform().up());
}

SplinePath::Pose SplinePath::PoseAt(float t) const {
  const Table& built = table();
  if (built.points.empty())
    return {transform().position(), LookRotation(transform().forward(), transform().up())};
  const float parameter = ParameterAt(t);
  const float segments = static_cast<float>(built.points.size()) - 1.0f;
  const Vec3 tangent = segments < 1.0f || built.distances.back() <= 0.0f
                           ? transform().forward()
                           : TangentAt(parameter, segments);
  return {WorldPoint(parameter), LookRotation(tangent, transform().up())};
}

float SplinePath::length() const {
  const Table& built = table();
  return built.distances.empty() ? 0.0f : built.distances.back();
}

float SplinePath::DistanceToT(float distance) const {
  const float total = length();
  // On a path of length 20, distance 5 gives 0.25, and 30 is clamped to 1.
  return total > 0.0f ? Clamp01(distance / total) : 0.0f;
}

float SplinePath::ClosestT(Vec3 worldPoint) const {
  const Table& built = table();
  if (built.samples.size() < 2 || built.distances.back() <= 0.0f) return 0.0f;
  float best = glm::length(worldPoint - built.samples[0]);
  float bestDistance = 0.0f;
  // Tries the straight piece between each two neighbouring samples, so the cost grows with the
  // sample count, and a path that passes near the point twice is still compared in full.
  for (std::size_t i = 1; i < built.samples.size(); ++i) {
    const Vec3 from = built.samples[i - 1];
    const Vec3 chord = built.samples[i] - from;
    const float chordSquared = glm::dot(chord, chord);
    const float along =
        chordSquared > 0.0f ? Clamp01(glm::dot(worldPoint - from, chord) / chordSquared) : 0.0f;
    const float gap = glm::length(worldPoint - (from + along * chord));
    // Strictly less, so of equally near places the one earliest on the path wins.
    if (gap < best) {
      best = gap;
      bestDistance = Lerp(built.distances[i - 1], built.distances[i], along);
    }
  }
  return bestDistance / built.distances.back();
}

}  // namespace zarq
