/*
 * Lets the pointer move or turn the object, in one of two modes chosen by key. OnFrame picks the
 * mode and samples the pointer, while OnPointerDrag applies the drag and measures turning against
 * that sample. Both stop once the object is deactivated or snapped, and only OnStart clears those
 * flags here.
 */
#include "player/MouseDrag.h"

#include "engine/input/Input.h"
#include "level/GameManager.h"
#include "player/CameraRay.h"

namespace zarq {

void MouseDrag::Describe(TypeBuilder<MouseDrag>& type) {
  type.Field("InformEventSystem", &MouseDrag::InformEventSystem)
      .Field("Sensitivity", &MouseDrag::Sensitivity)
      .Field("playableRadiusXMin", &MouseDrag::playableRadiusXMin)
      .Field("playableRadiusXMax", &MouseDrag::playableRadiusXMax)
      .Field("playableRadiusYMin", &MouseDrag::playableRadiusYMin)
      .Field("playableRadiusYMax", &MouseDrag::playableRadiusYMax)
      .Field("LastMousePosition", &MouseDrag::LastMousePosition)
      .Field("deactivated", &MouseDrag::deactivated)
      .Field("snapped", &MouseDrag::snapped)
      .Field("_gameManager", &MouseDrag::_gameManager);
}
ZARQ_REGISTER(MouseDrag);

Vec2 MouseDrag::GetNormalizedMousePosition() const {
  return PointerViewport(world());
}

Vec2 MouseDrag::GetNormalizedDeltaMousePosition() const {
  return GetNormalizedMousePosition() - LastMousePosition;
}

void MouseDrag::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  deactivated = false;
  snapped = false;
  LastMousePosition = GetNormalizedMousePosition();
}

void MouseDrag::OnFrame() {
  if (deactivated || snapped) return;
  if (const Input* input = world().FindService<Input>()) {
    if (input->KeyPressedThisFrame("W")) {
      // Each key sets both flags, so one mode replaces the other; OnPointerDrag tests Translate
      // first.
      Translate = true;
      Rotate = false;
    }
    if (input->KeyPressedThisFrame("E")) {
      Translate = false;
      Rotate = true;
    }
  }
  LastMousePosition = GetNormalizedMousePosition();
  // This latches: when input is allowed again, the object stays deactivated.
  if (_gameManager && _gameManager->_inputDeactivated) deactivated = true;
}

void MouseDrag::OnPointerDrag() {
  if (deactivated || snapped) return;
  SceneObject* camera = MainCamera(world());
  if (!camera) return;
  Transform& moved = transform();
  const Transform& view = camera->transform();
  if (Translate) {
    // The depth is measured along the view axis, not straight to the object, so the drag keeps its
    // distance from the camera plane. A camera at z = -10 looking along +z sees an object at z = 2
    // at depth 12.
    const float depth = glm::dot(moved.position() - view.position(), view.forward());
    Vec3 point = ViewportToWorld(world(), *camera, GetNormalizedMousePosition(), depth);
    point.x = Clamp(point.x, playableRadiusXMin, playableRadiusXMax);
    point.y = Clamp(point.y, playableRadiusYMin, playableRadiusYMax);
    // The object keeps its own z, because under a tilted camera the point's z would drift as the
    // pointer moves.
    moved.SetPosition(Vec3(point.x, point.y, moved.position().z));
  } else if (Rotate) {
    const Vec2 delta = GetNormalizedDeltaMousePosition();
    const float dt = world().time().deltaTime();
    const Quat pitch = AngleAxis(delta.y * Sensitivity * 1000.0f * dt, view.right());
    const Quat yaw = AngleAxis(delta.x * Sensitivity * -1000.0f * dt, view.up());
    // Multiplying on the left turns about the camera's axes in world space, so a drag looks the
    // same however the object is already turned.
    moved.SetRotation(yaw * pitch * moved.rotation());
  }
}

}  // namespace zarq
