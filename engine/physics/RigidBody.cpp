/*
 * Reads and writes freeze flags for content, and collects what the game asks of a body. Lasting
 * forces and moves wait in pending_ for the physics service's step, while impulses and turns
 * change the velocities immediately. OnCreated joins the body to that service.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace zarq {
namespace {

// The six single flags must stay first: Write goes through just those, while Read accepts all nine
// names.
constexpr std::array<std::pair<const char*, Freeze>, 9> kFreezeNames{{
    {"PositionX", Freeze::PositionX},
    {"PositionY", Freeze::PositionY},
    {"PositionZ", Freeze::PositionZ},
    {"RotationX", Freeze::RotationX},
    {"RotationY", Freeze::RotationY},
    {"RotationZ", Freeze::RotationZ},
    {"Position", Freeze::Position},
    {"Rotation", Freeze::Rotation},
    {"All", Freeze::All},
}};

}  // namespace

void Codec<Freeze>::Read(Freeze& out, const Json& value, ReadContext& context) {
  const unsigned all = static_cast<unsigned>(Freeze::All);
  // Bits combine by adding: 10 is PositionY (2) with RotationX (8). Negative and fractional
  // numbers fail this test and end in the error below.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() <= all) {
    out = static_cast<Freeze>(value.get<std::uint64_t>());
    return;
  }
  // A lone name becomes a list of one, so both forms share the loop below.
  Json names = value.is_string() ? Json::array({value}) : value;
  if (!names.is_array()) {
    context.Error(
        "expected freeze flags: a list of PositionX, PositionY, PositionZ, RotationX, RotationY, "
        "RotationZ, Position, Rotation, All, or the bits as a number 0..63");
    return;
  }
  // Gathered apart from `out`, which keeps its old value if a later name is wrong. An empty list
  // gives None.
  Freeze flags = Freeze::None;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto found =
        std::find_if(kFreezeNames.begin(), kFreezeNames.end(), [&](const auto& entry) {
          return names[i].is_string() && names[i].get<std::string>() == entry.first;
        });
    if (found == kFreezeNames.end()) {
      // Puts the entry's index into the context while the error is reported.
      ReadContext::Scope scope(context, std::to_string(i));
      context.Error(
          "expected a freeze flag: PositionX, PositionY, PositionZ, RotationX, RotationY, "
          "RotationZ, Position, Rotation or All");
      return;
    }
    flags = flags | found->second;
  }
  out = flags;
}

// Combined flags come out as their single names, so Position is written as three; None gives an
// empty list, which Read turns back into None.
Json Codec<Freeze>::Write(const Freeze& value) {
  Json names = Json::array();
  for (std::size_t i = 0; i < 6; ++i)
    if (Has(value, kFreezeNames[i].second)) names.push_back(kFreezeNames[i].first);
  return names;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic) return;
  const float inverseMass = 1.0f / std::max(mass, 1e-7f);
  switch (mode) {
    case ForceMode::Force:
      // Adds up over the calls made before the next step; the velocity does not change here.
      pending_.acceleration += force * inverseMass;
      break;
    case ForceMode::Acceleration:
      pending_.acceleration += force;
      break;
    case ForceMode::Impulse:
      velocity += force * inverseMass;
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  if (isKinematic) return;
  AddForce(force, mode);
  // The lever arm crossed with the force: zero when the force's line passes through the body's
  // position, and then there is nothing to turn.
  const Vec3 torque = glm::cross(position - transform().position(), force);
  if (torque == Vec3(0.0f)) return;
  constexpr float kBallInertia = 0.4f * 0.5f * 0.5f;  // per unit of mass
  constexpr float kDegrees = 57.2957795f;
  // Torque over inertia, in degrees. For mass 1, a force of 1 at right angles to an arm of 1 gives
  // 1 / 0.1 = 10 radians, about 573 degrees; in Force mode a step of 0.02 leaves about 11.5
  // degrees per second.
  Vec3 turn = torque / (std::max(mass, 1e-7f) * kBallInertia) * kDegrees;
  // These modes ignore mass, so this cancels the division above.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
    turn *= std::max(mass, 1e-7f);
  // A force acts over one physics step; an impulse at once.
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    turn *= world().time().fixedDeltaTime();
  angularVelocity += turn;
}

void RigidBody::MovePosition(Vec3 position) {
  pending_.position = position;
  // The flag marks a waiting move, since any position, zero included, is a valid destination. A
  // second call before the step replaces the first.
  pending_.moves = true;
}

void RigidBody::MoveRotation(Quat rotation) {
  pending_.rotation = rotation;
  pending_.turns = true;
}

void RigidBody::OnCreated() {
  if (Physics* physics = world().FindService<Physics>()) physics->Join(*this);
}

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
  type.Field("mass", &RigidBody::mass)
      .Field("drag", &RigidBody::drag)
      .Field("angularDrag", &RigidBody::angularDrag)
      .Field("useGravity", &RigidBody::useGravity)
      .Field("isKinematic", &RigidBody::isKinematic)
      .Field("interpolate", &RigidBody::interpolate)
      .Field("velocity", &RigidBody::velocity)
      .Field("angularVelocity", &RigidBody::angularVelocity)
      .Field("constraints", &RigidBody::constraints);
}
ZARQ_REGISTER(RigidBody);

}  // namespace zarq
