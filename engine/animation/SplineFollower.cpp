/*
 * Moves an object along a path by turning its fraction into a distance, stepping that, and turning
 * it back. OnFrame runs Advance, which first advances the follower it trails, so one call can
 * climb a whole train; a frame stamp then makes the target's own later hook in that frame do
 * nothing. The path comes from the train's head, and PlaceOn writes the result to the transform.
 */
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

const SplineFollower* SplineFollower::head() const {
  constexpr int kLongestTrain = 4096;
  const SplineFollower* head = this;
  // A ring through this follower ends when the walk comes back to it. A ring further up (A trails
  // B, while B and C trail each other) never returns to A, so the hop limit ends that walk, and
  // the target still set gives null.
  for (int hop = 0; hop < kLongestTrain && head->followTarget; ++hop) {
    head = head->followTarget.get();
    if (head == this) return nullptr;
  }
  return head->followTarget ? nullptr : head;
}

SplinePath* SplineFollower::PathUnder(const SplineFollower* head) const {
  SplinePath* headPath = head ? head->spline.get() : nullptr;
  return headPath ? headPath : spline.get();
}

SplinePath* SplineFollower::path() const {
  // A ring of followers that trail each other has no head; it keeps to its own paths.
  return PathUnder(head());
}

float SplineFollower::distance() const {
  const SplinePath* on = path();
  return on ? position * on->length() : 0.0f;
}

void SplineFollower::SetDistance(float distance) {
  const SplinePath* on = path();
  // Changes only `position`; the object itself moves at the next Place or Advance.
  position = on ? on->DistanceToT(distance) : 0.0f;
}

void SplineFollower::Place() {
  if (const SplinePath* on = path()) PlaceOn(*on);
}

void SplineFollower::PlaceOn(const SplinePath& on) {
  const SplinePath::Pose pose = on.PoseAt(position);
  transform().SetPosition(pose.point + pose.rotation * Vec3(motionOffset.x, motionOffset.y, 0));
  if (followRotation) transform().SetRotation(pose.rotation);
}

void SplineFollower::OnStart() {
  position = Clamp01(startPosition);
}

void SplineFollower::OnFrame() {
  Advance();
}

bool SplineFollower::Advance() {
  const long frame = world().time().frameCount();
  if (advancedInFrame_ == frame || advancing_) return false;
  // Stamped before the `follow` test, so a follower switched on later in the same frame waits for
  // the next one.
  advancedInFrame_ = frame;
  // One walk up the train serves the whole step: the target trails the same head.
  const SplineFollower* trainHead = head();
  SplinePath* on = PathUnder(trainHead);
  if (!follow || !on) return false;

  const float length = on->length();
  const float before = Clamp01(position) * length;
  float after = before;
  bool atEnd = false;
  if (SplineFollower* target = followTarget.get()) {
    bool targetMoved = false;
    // An inactive target is not advanced, but its current position is still trailed.
    if (target->isActive()) {
      advancing_ = true;
      targetMoved = target->Advance();
      advancing_ = false;
    }
    // Unless the target moved just now, nothing has touched the path since it was measured.
    const SplinePath* targetOn = trainHead ? target->PathUnder(trainHead) : target->path();
    const float targetLength =
        targetOn == on && !targetMoved ? length : (targetOn ? targetOn->length() : 0.0f);
    const float targetDistance = targetOn ? target->position * targetLength : 0.0f;
    // With a target at 10 and a distance of 3 this gives 7; with the target at 2 it is held at 0.
    after = std::clamp(targetDistance - followDistance, 0.0f, length);
    atEnd = after >= length;
  } else {
    after = before + followSpeed * world().time().deltaTime();
    // Only the end it is heading for counts, so a follower starting at 0 with positive speed has
    // not reached an end.
    atEnd = (followSpeed > 0.0f && after >= length) || (followSpeed < 0.0f && after <= 0.0f);
    after = std::clamp(after, 0.0f, length);
  }
  if (atEnd)
    reachedEnd = true;
  else if (after != before)
    reachedEnd = false;
  // On a path of length 20, position 0.5 is 10; speed 4 for 0.25 seconds makes it 11, stored as
  // 0.55.
  position = length > 0.0f ? after / length : 0.0f;
  PlaceOn(*on);
  return true;
}

}  // namespace zarq
