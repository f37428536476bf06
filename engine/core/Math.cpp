/*
 * Interpolation, angle and rotation helpers without shared state; SmoothDamp alone changes
 * something of its caller's, the velocity it carries from one step to the next. Angles go in and
 * out in degrees and are radians only inside. The lerps, slerps and SmoothStep clamp `t` to 0..1,
 * so they don't extrapolate. FromEuler and ToEuler rely on the same rotation order and must change
 * together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace zarq {
namespace {
constexpr float kEpsilon = 1e-6f;

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Rounding can leave 360 itself; it reads back as 0.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

float Clamp(float value, float low, float high) {
  return std::min(std::max(value, low), high);
}
float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}
float Lerp(float from, float to, float t) {
  return from + (to - from) * Clamp01(t);
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
  return from + (to - from) * Clamp01(t);
}
Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
  // Ends that nearly coincide would divide by almost zero; any value then counts as being at the
  // start.
  if (std::fabs(to - from) < kEpsilon) return 0.0f;
  return Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  Vec3 toTarget = target - current;
  float distance = glm::length(toTarget);
  if (distance <= maxDistance || distance < kEpsilon) return target;
  return current + toTarget / distance * maxDistance;
}

float DeltaAngle(float from, float to) {
  // The remainder keeps its sign and stays within 360 either way, so one correction is enough:
  // from 350 to 10 it is -340, which becomes 20.
  float delta = Remainder(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

float LerpAngle(float from, float to, float t) {
  // The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
  return from + DeltaAngle(from, to) * Clamp01(t);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  t = Clamp01(t);
  float fromLength = glm::length(from);
  float toLength = glm::length(to);
  if (fromLength < kEpsilon || toLength < kEpsilon) return Lerp(from, to, t);
  Vec3 a = from / fromLength;
  Vec3 b = to / toLength;
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
  float cosine = Clamp(glm::dot(a, b), -1.0f, 1.0f);
  float angle = std::acos(cosine);
  float length = fromLength + (toLength - fromLength) * t;
  // Direction and length are blended separately. For nearly equal directions the sine formula
  // below would divide by almost zero, and a straight blend is as good.
  if (angle < kEpsilon) return glm::normalize(Lerp(a, b, t)) * length;
  Vec3 direction;
  if (std::fabs(angle - glm::pi<float>()) < 1e-4f) {
    // Opposite directions: turn about any axis perpendicular to `a`.
    Vec3 axis = glm::cross(a, std::fabs(a.y) < 0.99f ? kUp : kRight);
    direction = glm::angleAxis(angle * t, glm::normalize(axis)) * a;
  } else {
    direction = (std::sin((1.0f - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
  }
  return direction * length;
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::slerp(from, to, Clamp01(t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Also protects the division by deltaTime further down.
  if (deltaTime <= 0.0f) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) for a critically damped spring. With smoothTime 0.5 and deltaTime 0.1,
  // omega is 4 and x is 0.4, so decay is about 0.670. From rest at 0 towards 10, change is -10 and
  // temp is -4, giving an output of 10 - 14 * 0.670, about 0.62.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = (output - target) / deltaTime;
  }
  return output;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  // Each axis is damped and stopped at its target on its own.
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // Eases in and out: a quarter of the way gives 0.0625 * 2.5 = 0.156.
  t = t * t * (3.0f - 2.0f * t);
  return from + (to - from) * t;
}

float Remainder(float dividend, float divisor) {
  // The result takes the dividend's sign, -30 for -30 by 360, and DeltaAngle corrects for that.
  return std::fmod(dividend, divisor);
}

float GroundDistance(Vec3 from, Vec3 to) {
  return glm::length(Vec2{to.x - from.x, to.z - from.z});
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first: roll, then pitch, then yaw.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  // With R = Ry * Rx * Rz: R[1][2] = -sin(pitch); yaw and roll follow from the rest.
  glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // glm is column-major: m[column][row].
  // The pitch from both its sine and its cosine: asin alone loses precision near vertical.
  float sinPitch = Clamp(-m[2][1], -1.0f, 1.0f);
  // Never negative, so the pitch stays within 90 degrees of level. A pitch of 100 therefore reads
  // back as (80, 180, 180), the same rotation in other angles.
  float cosPitch = std::hypot(m[2][0], m[2][2]);
  float pitch = std::atan2(sinPitch, cosPitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  // Only within a few hundredths of a degree of vertical do yaw and roll become one angle.
  if (cosPitch > 3e-4f) {
    // Both arguments carry the factor cos(pitch), which cancels out as long as it isn't close to
    // zero.
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: roll folds into yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)),
          WrapDegrees(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < kEpsilon) return kNoRotation;
  Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // `up` gives no sideways axis when it is zero or parallel to `f`, so another reference is taken,
  // itself chosen not to be parallel to `f`.
  if (glm::length(r) < kEpsilon) r = glm::cross(std::fabs(f.y) < 0.99f ? kUp : kForward, f);
  r = glm::normalize(r);
  // Recomputed from the other two axes, so the `up` passed in needn't be perpendicular to
  // `forward`.
  Vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace zarq
