#pragma once
// Runs the camera brains in the frame's camera phase, after every per-frame and after-frame
// hook has placed the views, and knows which virtual cameras are active.
#include <cstdint>
#include <vector>

#include "engine/core/World.h"

namespace zarq {

class CameraBrain;
class VirtualCamera;

class CameraDirector : public Service {
 public:
  CameraDirector();
  void Cameras(World& world) override;
  void Forget(Component& component) override;

  // Virtual cameras and brains report in and out as they become active and inactive.
  void Enlist(VirtualCamera& view);
  void Drop(VirtualCamera& view);
  void Enlist(CameraBrain& brain);
  void Drop(CameraBrain& brain);
  std::uint64_t NextShownOrder() { return ++shownCount_; }

  // The active virtual camera of highest priority; of equal priorities the one shown last.
  VirtualCamera* LiveView() const;

  // What the sim reports of the cameras: the live view, the blend in force, the main
  // camera's field of view and the world's time scale.
  nlohmann::ordered_json Report(const World& world) const;

 private:
  std::vector<Ref<VirtualCamera>> views_;
  std::vector<Ref<CameraBrain>> brains_;
  std::vector<Ref<CameraBrain>> working_;  // the copy a frame walks, kept to reuse its room
  std::uint64_t shownCount_ = 0;
};

}  // namespace zarq
