/*
 * Turns chains of local poses into world matrices, scales and rotations on demand, and converts
 * world values from callers back into local ones. Matrix and scale reads go through Fresh,
 * rotation reads through FreshTurn; both climb to the root and then check or rebuild on the way
 * down. Setters write only the local pose, and the next read notices the difference. Const queries
 * write the caches, so transforms sharing an ancestor must not be queried from two threads at
 * once.
 */
#include "engine/core/Transform.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace zarq {
namespace {

// Bit for bit, so that a NaN written once does not rebuild the cache on every query.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Transform* Transform::parent() const {
  SceneObject* parentObject = owner_->parent();
  return parentObject ? &parentObject->transform() : nullptr;
}

Mat4 Transform::localMatrix() const {
  // A point is scaled first, then turned, then moved: with scale 2, no rotation and position 5,
  // local x = 3 becomes 11.
  Mat4 m = glm::translate(Mat4(1.0f), localPosition);
  m = m * glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

bool Transform::MatchesLocal() const {
  return Same(localPosition, cache_.localPosition) && Same(localRotation, cache_.localRotation) &&
         Same(localScale, cache_.localScale);
}

const Transform::Cache& Transform::Fresh() const {
  const Transform* p = parent();
  // The parent must be brought up to date first, since this may raise the version compared below.
  if (p) p->Fresh();
  const bool current = cache_.built && cache_.parent == p &&
                       (!p || cache_.parentVersion == p->cache_.version) && MatchesLocal();
  if (!current) Rebuild(p);
  return cache_;
}

void Transform::Rebuild(const Transform* p) const {
  // The same products, in the same order, as composing the chain from the root each time.
  const Mat4 local = localMatrix();
  cache_.localToWorld = p ? p->cache_.localToWorld * local : local;
  // Multiplied axis by axis, ignoring rotation: 2 along the parent's x and 3 along this one's give
  // 6, even if the two axes differ.
  cache_.lossyScale = p ? p->cache_.lossyScale * localScale : localScale;
  cache_.localPosition = localPosition;
  cache_.localRotation = localRotation;
  cache_.localScale = localScale;
  cache_.parent = p;
  cache_.parentVersion = p ? p->cache_.version : 0;
  // Children built from the old version no longer match it, so they rebuild on their own next
  // query.
  ++cache_.version;
  cache_.built = true;
  // The inverse waits until somebody asks for it, so moves that never need it don't pay for it.
  cache_.inverseBuilt = false;
}

const Transform::Turn& Transform::FreshTurn() const {
  const Transform* p = parent();
  if (p) p->FreshTurn();
  const bool current = turn_.built && turn_.parent == p &&
                       (!p || turn_.parentVersion == p->turn_.version) &&
                       Same(localRotation, turn_.localRotation);
  if (!current) {
    turn_.rotation = p ? p->turn_.rotation * localRotation : localRotation;
    turn_.localRotation = localRotation;
    turn_.parent = p;
    turn_.parentVersion = p ? p->turn_.version : 0;
    ++turn_.version;
    turn_.built = true;
  }
  return turn_;
}

Mat4 Transform::localToWorld() const {
  return Fresh().localToWorld;
}

const Mat4& Transform::InverseOfFresh() const {
  if (!cache_.inverseBuilt) {
    cache_.worldToLocal = glm::inverse(cache_.localToWorld);
    cache_.inverseBuilt = true;
  }
  return cache_.worldToLocal;
}

Mat4 Transform::worldToLocal() const {
  // Must come first: a rebuild here is what marks an outdated inverse for recomputing.
  Fresh();
  return InverseOfFresh();
}

Vec3 Transform::position() const {
  // The parent's matrix, not this one's column: the column's sums would turn -0 into 0.
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* p = parent();
  // Needs an invertible parent matrix, so no zero scale among the ancestors.
  localPosition = p ? p->InverseTransformPoint(position) : position;
}

void Transform::Translate(Vec3 worldOffset) {
  const Transform* p = parent();
  if (!p) {
    localPosition = localPosition + worldOffset;
    return;
  }
  const Vec3 world = Vec3(p->localToWorld() * Vec4(localPosition, 1.0f)) + worldOffset;
  // Nothing has changed since the line above: the parent's inverse needs no second check.
  localPosition = Vec3(p->InverseOfFresh() * Vec4(world, 1.0f));
}

Quat Transform::rotation() const {
  return FreshTurn().rotation;
}

void Transform::SetRotation(Quat rotation) {
  const Transform* p = parent();
  // Undoes the parent's turn on the left: under a parent at 30 degrees, a world turn of 90 about
  // the same axis is stored as 60.
  localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * rotation : rotation);
}

Vec3 Transform::lossyScale() const {
  return Fresh().lossyScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return Vec3(localToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(worldToLocal() * Vec4(world, 1.0f));
}

Vec3 Transform::InverseTransformDirection(Vec3 world) const {
  // Undoes rotation alone, so position and scale have no effect.
  return glm::inverse(rotation()) * world;
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  Vec3 direction = worldTarget - position();
  // Closer than about 1e-6 units there is no usable direction, and the rotation stays as it was.
  if (glm::dot(direction, direction) < 1e-12f) return;
  SetRotation(LookRotation(direction, worldUp));
}

}  // namespace zarq
