/*
 * Turns the pointer's place on the screen into a point in the world. The pointer's pixels first
 * become a fraction of the screen, and that fraction, with a depth along the camera's view axis,
 * then becomes a world point.
 */
#include "player/CameraRay.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "level/Tags.h"

namespace zarq {

SceneObject* MainCamera(const World& world) {
  return world.FindWithTag(tags::MainCamera);
}

Vec2 PointerViewport(const World& world) {
  const Input* input = world.FindService<Input>();
  const Screen* screen = world.FindService<Screen>();
  // Covers a missing service and a screen without size, which would divide by zero; callers then
  // get the 0,0 corner, not an error.
  if (!input || !screen || screen->width() <= 0 || screen->height() <= 0) return Vec2(0.0f);
  return input->pointerPosition() /
         Vec2(static_cast<float>(screen->width()), static_cast<float>(screen->height()));
}

Vec3 ViewportToWorld(const World& world, const SceneObject& camera, Vec2 viewport, float depth) {
  if (const Camera* lens = camera.GetComponent<Camera>())
    return lens->ViewportToWorldPoint(Vec3(viewport, depth));
  const float fov = glm::radians(60.0f);
  float aspect = 1.0f;
  if (const Screen* screen = world.FindService<Screen>(); screen && screen->height() > 0)
    aspect = static_cast<float>(screen->width()) / static_cast<float>(screen->height());
  // At depth 10 the half height is tan(30°) * 10, about 5.77, so a viewport y of 0.75 lands 0.5 *
  // 5.77, about 2.89 units above the view axis.
  const float halfHeight = std::tan(fov * 0.5f) * depth;
  const Vec3 local((viewport.x * 2.0f - 1.0f) * halfHeight * aspect,
                   (viewport.y * 2.0f - 1.0f) * halfHeight, depth);
  const Transform& view = camera.transform();
  return view.position() + view.rotation() * local;
}

}  // namespace zarq
