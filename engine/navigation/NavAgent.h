#pragma once
// A character that walks a path over a walkable area: every frame, while enabled, it moves its
// object along the path's corners at `speed` (units per game second) in the ground plane,
// keeping its own height and turning to face the way it goes, and stops `stoppingDistance`
// short of the path's end. Given a destination it finds the path itself, on `area` or, without
// one, the first walkable area of the scene.
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavPath.h"

namespace zarq {

class WalkableArea;

class NavAgent : public Component {
 public:
  float speed = 3.5f;
  float stoppingDistance = 0.0f;
  bool isStopped = false;  // holds the agent where it is, its path kept
  bool updateRotation = true;
  Ref<WalkableArea> area;
  // What it follows now, for tests and the sim's watches.
  Vec3 destination{0.0f};
  bool hasPath = false;
  NavPath path;
  Vec3 velocity{0.0f};

  // Finds the path to `target` and follows it; false (and no path) when there is no area or
  // no walkable ground, or the agent is disabled.
  bool SetDestination(Vec3 target);
  // Follows a path found elsewhere; false for an invalid or empty one, or a disabled agent.
  bool SetPath(const NavPath& newPath);
  void ResetPath();
  // Along the path from where the agent is to its end.
  float remainingDistance() const;

  void OnCreated() override;
  void OnFrame() override;
  static void Describe(TypeBuilder<NavAgent>& type);

 private:
  WalkableArea* FindArea();
  NavPath found_;           // SetDestination's, kept from call to call
  std::size_t corner_ = 1;  // the corner it walks toward
};

}  // namespace zarq
