#pragma once
// Holds a follow-camera setup for the scene to hand to the rig.
#include "camera/CamSetup.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class CameraSetup : public Component {
 public:
  CamSetup camSetup;

  static void Describe(TypeBuilder<CameraSetup>& type);
};

}  // namespace zarq
