#pragma once
// The engine's vector helpers. Coordinates: x right, y up, z forward; a positive yaw turns
// +z toward +x. Euler angles are degrees, applied roll (z), then pitch (x), then yaw (y).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zarq {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};  // w, x, y, z

// A colour with components in 0..1; white by default.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

float Clamp(float value, float low, float high);
float Clamp01(float value);
// Linear interpolation with t clamped to 0..1.
float Lerp(float from, float to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
// Interpolates angles in degrees along the shorter way round.
float LerpAngle(float from, float to, float t);
// The signed shortest difference from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
// Spherical interpolation of directions (lengths interpolated linearly), t clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Quat Slerp(Quat from, Quat to, float t);
// Critically damped smoothing toward target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
// Hermite interpolation between from and to, t clamped.
float SmoothStep(float from, float to, float t);
// Floating-point remainder with the sign of the dividend.
float Remainder(float dividend, float divisor);
// Distance in the ground plane: x and z only.
float GroundDistance(Vec3 from, Vec3 to);

Quat FromEuler(Vec3 degrees);
// Reads a rotation back in the same convention, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation whose forward is `forward` and whose up leans toward `up`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace zarq
