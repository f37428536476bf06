#pragma once
// A camera zone: a trigger volume tagged "Cam" whose settings the follow camera takes while
// the runner is inside.
#include "camera/CamSetup.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class CamControlTrigger : public Component {
 public:
  CamSetup camSetup;

  static void Describe(TypeBuilder<CamControlTrigger>& type);
};

}  // namespace zarq
