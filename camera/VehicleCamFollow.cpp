/*
 * Moves its own object toward a chase point in each physics step and leaves the rotation alone.
 * OnCreated has to store that object first.
 */
#include "camera/VehicleCamFollow.h"

#include "engine/core/World.h"

namespace zarq {

void VehicleCamFollow::Describe(TypeBuilder<VehicleCamFollow>& type) {
  type.Field("_player", &VehicleCamFollow::_player)
      .Field("_distanceToTarget", &VehicleCamFollow::_distanceToTarget)
      .Field("_heightOffset", &VehicleCamFollow::_heightOffset)
      .Field("_damp", &VehicleCamFollow::_damp)
      .Field("_cameraTransform", &VehicleCamFollow::_cameraTransform);
}
ZARQ_REGISTER(VehicleCamFollow);

void VehicleCamFollow::OnCreated() {
  _cameraTransform = Ref<SceneObject>(object());
}

void VehicleCamFollow::OnPhysicsStep() {
  if (!_player || !_cameraTransform) return;
  const Vec3 vehicle = _player->transform().position();
  // The distance runs along world z, whatever the vehicle's heading: (4, 1, 50) with height 3 and
  // distance 8 gives (2, 4, 42).
  const Vec3 chase{0.5f * vehicle.x, vehicle.y + _heightOffset, vehicle.z - _distanceToTarget};
  Transform& camera = _cameraTransform->transform();
  camera.SetPosition(Lerp(camera.position(), chase, world().time().fixedDeltaTime() * _damp));
}

}  // namespace zarq
