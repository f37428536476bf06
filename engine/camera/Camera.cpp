/*
 * Converts points between the world, the viewport and screen pixels, and picks the camera the
 * player sees through. Each conversion builds its projection anew from the object's pose, the
 * field of view and the screen's shape, so a change in any of them shows in the next call. Screen
 * conversions go through the viewport ones and scale only x and y.
 */
#include "engine/camera/Camera.h"

#include "engine/render/Screen.h"

namespace zarq {

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip);
}
ZARQ_REGISTER(Camera);

Vec2 Camera::screenSize() const {
  const Screen* screen = world().FindService<Screen>();
  // Without a usable screen the size counts as 1 by 1, so the divisions by it stay finite.
  if (!screen || screen->width() <= 0 || screen->height() <= 0) return Vec2(1.0f);
  return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
}

float Camera::aspect() const {
  const Vec2 size = screenSize();
  return size.x / size.y;
}

CameraProjection Camera::projection() const {
  return {transform().position(), transform().rotation(), fieldOfView, aspect()};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return projection().WorldToViewport(world);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return projection().ViewportToWorld(viewport);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 viewport = WorldToViewportPoint(world);
  const Vec2 size = screenSize();
  return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 size = screenSize();
  return ViewportToWorldPoint({screen.x / size.x, screen.y / size.y, screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // Every point of the ray lies on the same line through the pinhole, whatever the clip planes.
  const Vec3 oneAhead = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
  // The direction is taken at depth 1, not nearClip, so a nearClip of 0 still leaves a vector that
  // can be normalized.
  return {ScreenToWorldPoint({screen.x, screen.y, nearClip}),
          glm::normalize(oneAhead - transform().position())};
}

Camera* Camera::Main(const World& world) {
  // Asked for every frame (a pick under the pointer, a world canvas): no list of cameras.
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  world.ForEach<Camera>(false, [&](Camera& camera) {
    // The first tagged camera ends the search: later visits return at once.
    if (tagged || !camera.isActive()) return;
    if (camera.object().tag == "MainCamera") tagged = &camera;
    if (!first) first = &camera;
  });
  return tagged ? tagged : first;
}

}  // namespace zarq
