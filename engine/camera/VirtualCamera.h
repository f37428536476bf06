#pragma once
// A view the camera brain can take: of the active ones, the one of highest priority is live,
// and of equal priorities the one shown last.
#include <cstdint>

#include "engine/content/TypeRegistry.h"

namespace zarq {

// Where a view looks from and how wide.
struct CameraPose {
  Vec3 position{0.0f};
  Quat rotation = kNoRotation;
  float fieldOfView = 60.0f;
};

class VirtualCamera : public Component {
 public:
  int priority = 10;
  float fieldOfView = 60.0f;
  Ref<SceneObject> follow;  // set: the view stands where this object is
  Ref<SceneObject> lookAt;  // set: the view aims at this object

  // The object's world pose, moved onto `follow` and turned toward `lookAt` when they are set.
  CameraPose pose() const;
  // Grows each time a virtual camera becomes active.
  std::uint64_t shownOrder() const { return shownOrder_; }

  void OnEnabled() override;
  void OnDisabled() override;

  static void Describe(TypeBuilder<VirtualCamera>& type);

 private:
  std::uint64_t shownOrder_ = 0;
};

}  // namespace zarq
