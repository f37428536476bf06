#pragma once
// The real camera the scene is drawn through. Its shape comes from the screen; where it
// looks is its object's pose, which the camera brain writes while a virtual camera is live.
#include "engine/camera/CameraProjection.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;

  // Width over height of the screen; 1 without one.
  float aspect() const;
  CameraProjection projection() const;

  // Viewport points run 0..1 from the bottom-left corner; screen points are pixels from the
  // same corner. Their z is the depth along the camera's forward axis.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // From the near plane through the screen point, in pixels.
  Ray ScreenPointToRay(Vec2 screen) const;

  // The camera the player sees through: the first active one on an object tagged
  // "MainCamera", else the first active one.
  static Camera* Main(const World& world);

  static void Describe(TypeBuilder<Camera>& type);

 private:
  Vec2 screenSize() const;
};

}  // namespace zarq
