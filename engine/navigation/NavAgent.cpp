/*
 * Moves an object along the corners of a path, a stretch per frame. SetDestination has the area
 * write a path into `found_` and hands it to SetPath, which copies it to `path` and points
 * `corner_` at the first corner to walk to. OnFrame then spends the frame's walking distance on
 * the legs ahead. `hasPath` and `corner_` carry the progress from frame to frame.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/WalkableArea.h"

namespace zarq {

void NavAgent::Describe(TypeBuilder<NavAgent>& type) {
  type.Field("speed", &NavAgent::speed)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("isStopped", &NavAgent::isStopped)
      .Field("updateRotation", &NavAgent::updateRotation)
      .Field("area", &NavAgent::area)
      .Field("destination", &NavAgent::destination)
      .Field("hasPath", &NavAgent::hasPath)
      .Field("path", &NavAgent::path)
      .Field("velocity", &NavAgent::velocity)
      .Operation("ResetPath", &NavAgent::ResetPath);
}
ZARQ_REGISTER(NavAgent);

void NavAgent::OnCreated() {
  // Both lists need the room, as SetPath copies `found_` into `path` rather than swapping them.
  path.corners.reserve(kPathCornerRoom);
  found_.corners.reserve(kPathCornerRoom);
}

WalkableArea* NavAgent::FindArea() {
  // Searched for only while `area` is empty; the one found is kept for later calls.
  if (!area) area = Ref<WalkableArea>(world().FindFirst<WalkableArea>());
  return area.get();
}

bool NavAgent::SetDestination(Vec3 target) {
  if (!isActive()) return false;
  WalkableArea* ground = FindArea();
  if (!ground || !ground->CalculatePath(transform().position(), target, found_)) {
    ResetPath();
    return false;
  }
  destination = target;
  return SetPath(found_);
}

bool NavAgent::SetPath(const NavPath& newPath) {
  if (!isActive() || newPath.status == NavPathStatus::Invalid || newPath.corners.empty())
    return false;
  path = newPath;
  // For a Partial path this is where the path ends, not the point that was asked for.
  destination = path.corners.back();
  // Corner 0 is the path's start, so walking begins toward corner 1; a path of one corner counts
  // as already walked.
  corner_ = 1;
  hasPath = true;
  return true;
}

void NavAgent::ResetPath() {
  // Emptied in place: the agent keeps its room for the next path.
  path.corners.clear();
  path.status = NavPathStatus::Invalid;
  hasPath = false;
  velocity = Vec3(0.0f);
  corner_ = 1;
}

float NavAgent::remainingDistance() const {
  if (!hasPath || corner_ >= path.corners.size()) return 0.0f;
  Vec3 at = transform().position();
  // The agent keeps its own height, so a height difference to the corner must not count as
  // distance left.
  at.y = path.corners[corner_].y;
  return glm::length(path.corners[corner_] - at) + path.Length(corner_);
}

void NavAgent::OnFrame() {
  // Cleared first, so that an agent that is held, has no path or has just arrived reads as
  // standing still.
  velocity = Vec3(0.0f);
  if (!hasPath || isStopped) return;
  const float deltaTime = world().time().deltaTime();
  const float left = remainingDistance();
  if (left <= stoppingDistance || corner_ >= path.corners.size()) {
    hasPath = false;
    return;
  }
  // Never walks into the stopping distance: at speed 3.5 and a frame of 0.1 the step is 0.35, but
  // with 0.3 left and a stopping distance of 0.1 it is 0.2.
  float budget = std::min(speed * deltaTime, left - stoppingDistance);
  const Vec3 start = transform().position();
  Vec3 at = start;
  while (budget > 0.0f && corner_ < path.corners.size()) {
    Vec3 goal = path.corners[corner_];
    goal.y = at.y;
    const float gap = glm::length(goal - at);
    // One frame may pass several corners: a budget of 0.5 with a gap of 0.3 takes the corner and
    // spends 0.2 on the next leg.
    if (gap <= budget) {
      at = goal;
      budget -= gap;
      ++corner_;
      continue;
    }
    // The gap is greater than the positive budget here, so the division is never by zero.
    at += (goal - at) / gap * budget;
    budget = 0.0f;
  }
  transform().SetPosition(at);
  if (deltaTime > 0.0f) velocity = (at - start) / deltaTime;
  const Vec3 way{at.x - start.x, 0.0f, at.z - start.z};
  // A step too short to give a direction leaves the rotation as it was.
  if (updateRotation && glm::length(way) > 1e-5f) transform().SetRotation(LookRotation(way));
}

}  // namespace zarq
