#pragma once
// Carries its object along a SplinePath. Once per frame, in its per-frame hook and in game
// time (so it stands still at time scale 0), a following follower advances `position` by
// `followSpeed` world units per second of path, then sets its object's world position to the
// path's point there, moved by `motionOffset` in the path's frame at that point (x to the
// right of the direction of travel, y up), and, with `followRotation`, turns it to face along
// the path.
//
// `position` is the fraction 0..1 of the path's length; `distance()` is the same place in
// world units. At either end the follower stops there and sets `reachedEnd`, which stays set
// until it moves away again.
//
// With a `followTarget`, it ignores its own speed and keeps `followDistance` world units
// behind the target (at the start when the target is nearer than that). A train of followers
// shares one path: that of its head, the first follower up the chain with no target.
// A target is always placed before the followers that trail it in the same frame, whatever
// their creation order, so a train of followers never lags a frame behind its head.
//
// With `follow` off the follower leaves its object alone, neither moving nor placing it.
#include "engine/animation/SplinePath.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class SplineFollower : public Component {
 public:
  Ref<SplinePath> spline;
  bool follow = true;
  float followSpeed = 1.0f;    // world units per second; negative runs toward the start
  float position = 0.0f;       // fraction 0..1 of the path's length
  float startPosition = 0.0f;  // where `position` starts, taken when first enabled
  Vec2 motionOffset{0.0f};
  bool followRotation = true;
  Ref<SplineFollower> followTarget;
  float followDistance = 0.0f;
  bool reachedEnd = false;  // written by the follower

  // The path it is on: its train head's when it trails a target.
  SplinePath* path() const;
  float distance() const;
  void SetDistance(float distance);
  // Puts the object at its place on the path now, without advancing.
  void Place();

  void OnStart() override;
  void OnFrame() override;

  static void Describe(TypeBuilder<SplineFollower>& type);

 private:
  // False when it did nothing this time: already advanced in this frame, or not following.
  bool Advance();
  // The first follower up the chain with no target; null for a ring of followers that trail
  // each other, or a chain longer than any train.
  const SplineFollower* head() const;
  // The path under a train headed by `head`: the head's, else the follower's own.
  SplinePath* PathUnder(const SplineFollower* head) const;
  void PlaceOn(const SplinePath& on);

  long advancedInFrame_ = -1;
  bool advancing_ = false;  // breaks a ring of followers that trail each other
};

}  // namespace zarq
