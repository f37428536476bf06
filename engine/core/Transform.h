#pragma once
// Where a scene object is: a pose relative to its parent. A parent's move is seen by its
// children at once.
//
// The world values are cached. The local pose is public and written directly, so no write can
// raise a flag; instead each cache remembers the local values it was built from and the
// version of its parent's cache it used. A query checks that up the chain, a comparison per
// ancestor, and rebuilds only what changed, each rebuild giving the cache a new version. The
// world rotation has a cache of its own, which a move or a scale leaves standing: a pick-up
// sliding along its own axis asks for it every frame. The values are the same, bit for bit,
// as composing the chain's matrices on every query.
#include <cstdint>

#include "engine/core/Math.h"

namespace zarq {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  SceneObject& object() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition{0.0f};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1.0f};

  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 localEulerAngles() const { return ToEuler(localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation = FromEuler(degrees); }
  // The world scale, exact for unrotated chains and an approximation under skew.
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const;

  // SetPosition(position() + worldOffset), the parent's chain checked once.
  void Translate(Vec3 worldOffset);
  // Turns about the object's own axes by Euler degrees.
  void Rotate(Vec3 degrees) { localRotation = localRotation * FromEuler(degrees); }
  void LookAt(Vec3 worldTarget, Vec3 worldUp = kUp);

  // Forgets the cached world values; the hierarchy calls it when the parent changes.
  void Invalidate() const {
    cache_.built = false;
    turn_.built = false;
  }

 private:
  struct Cache {
    Vec3 localPosition{0.0f};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1.0f};
    const Transform* parent = nullptr;
    std::uint64_t parentVersion = 0;
    std::uint64_t version = 0;  // raised by every rebuild, never reused
    bool built = false;
    bool inverseBuilt = false;
    Vec3 lossyScale{1.0f};
    Mat4 localToWorld{1.0f};
    Mat4 worldToLocal{1.0f};
  };
  // The world rotation, from the local rotations up the chain alone.
  struct Turn {
    Quat localRotation = kNoRotation;
    const Transform* parent = nullptr;
    std::uint64_t parentVersion = 0;
    std::uint64_t version = 0;
    bool built = false;
    Quat rotation = kNoRotation;
  };

  Mat4 localMatrix() const;
  bool MatchesLocal() const;
  const Cache& Fresh() const;
  void Rebuild(const Transform* parent) const;
  // The inverse of a cache just checked by Fresh.
  const Mat4& InverseOfFresh() const;
  const Turn& FreshTurn() const;

  SceneObject* owner_;
  mutable Cache cache_;
  mutable Turn turn_;
};

}  // namespace zarq
