#pragma once
// A body the physics service moves every physics step (see Physics.h for the step).
//
// A non-kinematic body integrates: its velocity gains gravity (with `useGravity`) and the
// forces added since the last step, loses `drag`, and carries the object (semi-implicit Euler:
// after n steps from rest it has fallen g·dt²·n(n+1)/2). A kinematic body stays where the game
// puts it and ignores forces; MovePosition and MoveRotation move either kind at the next step.
// Angular velocity is in degrees per second about the world axes, like the engine's Euler
// angles. Constraints stop the simulated motion along world axes; moves and the game's own
// writes to the transform are not constrained.
#include <cstdint>
#include <string>

#include "engine/content/TypeRegistry.h"

namespace zarq {

enum class ForceMode {
  Force,           // newtons, spread over the next step: velocity += force / mass × step
  Acceleration,    // like Force, ignoring mass
  Impulse,         // at once: velocity += force / mass
  VelocityChange,  // at once: velocity += force
};
ZARQ_ENUM(ForceMode, {"Force", 0}, {"Acceleration", 1}, {"Impulse", 2}, {"VelocityChange", 3});

// Flags, combined with |. Content writes a list of names (["PositionY", "Rotation"]), one name,
// or the bits as a number.
enum class Freeze : unsigned {
  None = 0,
  PositionX = 1u << 0,
  PositionY = 1u << 1,
  PositionZ = 1u << 2,
  RotationX = 1u << 3,
  RotationY = 1u << 4,
  RotationZ = 1u << 5,
  Position = PositionX | PositionY | PositionZ,
  Rotation = RotationX | RotationY | RotationZ,
  All = Position | Rotation,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
  return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr Freeze operator&(Freeze a, Freeze b) {
  return static_cast<Freeze>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr Freeze operator~(Freeze a) {
  return static_cast<Freeze>(~static_cast<unsigned>(a) & static_cast<unsigned>(Freeze::All));
}
// True when every flag of `flags` is set.
constexpr bool Has(Freeze set, Freeze flags) {
  return (set & flags) == flags;
}

template <>
struct Codec<Freeze> {
  static std::string kind() { return "freeze flags"; }
  static void Read(Freeze& out, const Json& value, ReadContext& context);
  static Json Write(const Freeze& value);
};

class RigidBody : public Component {
 public:
  float mass = 1.0f;  // forces divide by it (by 1e-7 at the least)
  float drag = 0.0f;  // per second: each step keeps (1 - drag × step) of the velocity
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  // Smoothing between physics steps is the drawing's business; headless it is plain state.
  bool interpolate = false;
  Vec3 velocity{0.0f};
  Vec3 angularVelocity{0.0f};  // degrees per second about the world axes
  Freeze constraints = Freeze::None;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // The force, and the turn it gives about the body's position when it acts elsewhere (the
  // body turns like a solid ball of radius 0.5 and its mass).
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  // Where the body goes at the next physics step (world space).
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  // Joins the physics service of its World, if it has one.
  void OnCreated() final;

  static void Describe(TypeBuilder<RigidBody>& type);

 private:
  friend class Physics;

  // The service's bookkeeping and what waits for the next step, which a copy does not take.
  struct Pending {
    Pending() = default;
    Pending(const Pending&) {}
    Pending& operator=(const Pending&) { return *this; }
    Vec3 acceleration{0.0f};
    Vec3 position{0.0f};
    Quat rotation = kNoRotation;
    bool moves = false;
    bool turns = false;
    std::int32_t index = -1;
    std::int32_t push = -1;  // its slot among this step's push-outs
    int linked = 0;          // colliders that move with it
  };
  Pending pending_;
};

}  // namespace zarq
