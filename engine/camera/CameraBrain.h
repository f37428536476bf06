#pragma once
// Sits on the real camera's object and puts the camera where the live virtual camera is,
// blending from the previous view with the blend that is the default when the view changes.
#include <string>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class CameraBrain : public Component {
 public:
  // Read at the moment the live view changes; the game replaces it before its switches.
  CameraBlendDefinition defaultBlend;

  // Recorded every camera phase, for tests and the sim.
  std::string liveCamera;  // the live virtual camera's object name; empty: none
  bool blending = false;
  CameraBlendState blend;  // the blend in force while `blending`
  float timeScale = 1.0f;  // the world's time scale the blend ran at

  VirtualCamera* liveView() const { return live_.get(); }

  // The camera phase: `live` is the view that should be live now. With none the camera is
  // left where it is.
  void UpdateView(VirtualCamera* live);

  void OnEnabled() override;
  void OnDisabled() override;

  static void Describe(TypeBuilder<CameraBrain>& type);

 private:
  void ChangeView(VirtualCamera* live);
  CameraPose CurrentPose() const;
  void Apply(const CameraPose& pose);

  Ref<VirtualCamera> live_;
  CameraPose blendFrom_;
  CameraBlendDefinition blendInForce_;
  double blendStart_ = 0.0;  // game time
  float appliedFieldOfView_ = 60.0f;
};

}  // namespace zarq
