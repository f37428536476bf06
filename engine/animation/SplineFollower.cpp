#include "engine/animation/SplineFollower.h"

#include <algorithm>

#include "engine/core/World.h"

namespace zarq {

void SplineFollower::Describe(TypeBuilder<SplineFollower>& type) {
  type.Field("spline", &SplineFollower::spline)
      .Field("follow", &SplineFollower::follow)
      .Field("followSpeed", &SplineFollower::followSpeed)
      .Field("position", &SplineFollower::position)
      .Field("startPosition", &SplineFollower::startPosition)
      .Field("motionOffset", &SplineFollower::motionOffset)
      .Field("followRotation", &SplineFollower::followRotation)
      .Field("followTarget", &SplineFollower::followTarget)
      .Field("followDistance", &SplineFollower::followDistance)
      .Field("reachedEnd", &SplineFollower::reachedEnd)
      .Operation("Place", &SplineFollower::Place);
}
ZARQ_REGISTER(SplineFollower);

SplinePath* SplineFollower::path() const {
  // A ring of followers that trail each other has no head; it keeps to its own paths.
  constexpr int kLongestTrain = 4096;
  const SplineFollower* head = this;
  for (int hop = 0; hop < kLongestTrain && head->followTarget; ++hop) {
    head = head->followTarget.get();
    if (head == this) return spline.get();
  }
  if (head->followTarget) return spline.get();
  SplinePath* headPath = head->spline.get();
  return headPath ? headPath : spline.get();
}

float SplineFollower::distance() const {
  const SplinePath* on = path();
  return on ? position * on->length() : 0.0f;
}

void SplineFollower::SetDistance(float distance) {
  const SplinePath* on = path();
  position = on ? on->DistanceToT(distance) : 0.0f;
}

void SplineFollower::Place() {
  const SplinePath* on = path();
  if (!on) return;
  const Quat frame = on->Rotation(position);
  transform().SetPosition(on->Sample(position) + frame * Vec3(motionOffset.x, motionOffset.y, 0));
  if (followRotation) transform().SetRotation(frame);
}

void SplineFollower::OnStart() {
  position = Clamp01(startPosition);
}

void SplineFollower::OnFrame() {
  Advance();
}

void SplineFollower::Advance() {
  const long frame = world().time().frameCount();
  if (advancedInFrame_ == frame || advancing_) return;
  advancedInFrame_ = frame;
  SplinePath* on = path();
  if (!follow || !on) return;

  const float length = on->length();
  const float before = Clamp01(position) * length;
  float after = before;
  bool atEnd = false;
  if (SplineFollower* target = followTarget.get()) {
    if (target->isActive()) {
      advancing_ = true;
      target->Advance();
      advancing_ = false;
    }
    after = std::clamp(target->distance() - followDistance, 0.0f, length);
    atEnd = after >= length;
  } else {
    after = before + followSpeed * world().time().deltaTime();
    atEnd = (followSpeed > 0.0f && after >= length) || (followSpeed < 0.0f && after <= 0.0f);
    after = std::clamp(after, 0.0f, length);
  }
  if (atEnd)
    reachedEnd = true;
  else if (after != before)
    reachedEnd = false;
  position = length > 0.0f ? after / length : 0.0f;
  Place();
}

}  // namespace zarq
