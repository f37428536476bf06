#pragma once
// A damped chase camera behind and above a vehicle, taking half of its sideways moves.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class VehicleCamFollow : public Component {
 public:
  Ref<SceneObject> _player;
  float _distanceToTarget = 0.0f;
  float _heightOffset = 0.0f;
  float _damp = 0.0f;
  Ref<SceneObject> _cameraTransform;  // its own object

  void OnCreated() override;
  void OnPhysicsStep() override;

  static void Describe(TypeBuilder<VehicleCamFollow>& type);
};

}  // namespace zarq
