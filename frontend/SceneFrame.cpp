/*
 * Gathers one frame's picture from the world into a plain SceneFrame, reading the world and never
 * changing it. CollectScene starts from the frame's defaults and runs four passes: view, light,
 * settings, then objects. A pass that finds nothing to read leaves its defaults standing, so a
 * world without camera, sun or settings still gives a usable frame. The object pass appends to
 * shared lists, and burst pieces join the same box list as ordinary renderers.
 */
#include "frontend/SceneFrame.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SelfHidingEffect.h"
#include "engine/render/Text3D.h"

namespace zarq {
namespace {

Vec4 ToVec4(Color color) {
  return {color.r, color.g, color.b, color.a};
}
Vec3 ToVec3(Color color) {
  return {color.r, color.g, color.b};
}

// A renderer without a material takes the default Color instead of being skipped.
Color BaseColor(const Renderer& renderer) {
  const AssetRef<Material> material = renderer.sharedMaterial(0);
  return material ? material->GetColor("_Color") : Color{};
}

// A label's material, when it has one, tints its colour: a warning shows in its loud look.
Color LabelColor(const Text3D& label) {
  if (!label.material) return label.color;
  const Color tint = label.material->GetColor("_Color");
  return {label.color.r * tint.r, label.color.g * tint.g, label.color.b * tint.b,
          label.color.a * tint.a};
}

// `aspect` divides inside the projection, so it must not be zero. With no main camera, hasCamera
// stays false and the view matrix stays the identity.
void CollectView(const World& world, float aspect, SceneFrame& frame) {
  // Without a camera (the splash) the sky still fills the screen, seen straight ahead.
  frame.view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
  const Camera* camera = Camera::Main(world);
  if (!camera) return;
  const Transform& pose = camera->object().transform();
  frame.hasCamera = true;
  frame.view.position = pose.position();
  // Inverting translation times rotation turns the camera's pose into world-to-camera. The
  // object's scale is left out, so a scaled camera object does not stretch the picture.
  frame.view.view = glm::inverse(glm::translate(Mat4(1.0f), frame.view.position) *
                                 glm::mat4_cast(pose.rotation()));
  // The engine's axes are left-handed (z forward), so is the projection.
  frame.view.projection = glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), aspect,
                                                camera->nearClip, camera->farClip);
}

// An active light on the object named "Sun" wins; otherwise the first light found is tried. If
// that one is inactive too, the frame keeps its black sunColor.
void CollectLight(const World& world, SceneFrame& frame) {
  const Light* sun = nullptr;
  if (const SceneObject* named = world.FindByName("Sun")) sun = named->GetComponent<Light>();
  if (!sun || !sun->isActive()) sun = world.FindFirst<Light>();
  if (!sun || !sun->isActive()) return;
  frame.sunTravel = glm::normalize(sun->object().transform().forward());
  frame.sunColor = ToVec3(sun->color) * sun->intensity;
}

void CollectSettings(const World& world, SceneFrame& frame) {
  const RenderSettings* settings = world.FindService<RenderSettings>();
  if (!settings) return;
  frame.fog = settings->fog;
  frame.ambient = ToVec3(settings->ambient);
  const Material* sky = settings->sky.get();
  if (!sky) return;
  // Only the "Sky" shader gives a gradient, with exposure multiplying both ends and counting as 1
  // when unset. Any other material paints top and horizon in one flat colour.
  if (sky->shader == "Sky") {
    const float exposure = sky->HasFloat("_Exposure") ? sky->GetFloat("_Exposure") : 1.0f;
    frame.skyTop = ToVec3(sky->GetColor("_SkyTint")) * exposure;
    frame.skyHorizon = ToVec3(sky->GetColor("_GroundColor")) * exposure;
  } else {
    frame.skyTop = frame.skyHorizon = ToVec3(sky->GetColor("_Color"));
  }
}

// A fixed scatter per piece, so a burst looks the same every time it plays.
float Scatter(int piece, int salt) {
  // The arithmetic wraps in unsigned 32 bits, and 16 of the middle bits become a value from 0 to
  // 1. Different salts give one piece separate values for angle, rise and hue.
  const std::uint32_t x = static_cast<std::uint32_t>(piece * 7919 + salt * 104729) * 2654435761u;
  return static_cast<float>((x >> 8) & 0xFFFF) / 65535.0f;
}

// Turns a hue of 0 to 1 into a fully saturated colour. At h = 0 the raw values are 2, 0 and -2,
// which clamp to red; at h = 1/3 they are 0, 2 and 0, which is green.
Vec3 Hue(float h) {
  const float r = std::fabs(h * 6.0f - 3.0f) - 1.0f;
  const float g = 2.0f - std::fabs(h * 6.0f - 2.0f);
  const float b = 2.0f - std::fabs(h * 6.0f - 4.0f);
  return glm::clamp(Vec3(r, g, b), 0.0f, 1.0f);
}

// Each piece is worked out from the elapsed time alone, with nothing stored between frames, so
// skipped or uneven frames do not change its path.
void CollectBurst(const SelfHidingEffect& effect, double now, SceneFrame& frame) {
  const float length = effect.duration > 0.0f ? effect.duration : 1.0f;
  // Past its end the burst holds its last pose at t = 1 for as long as the effect is still marked
  // as playing.
  const float t = glm::clamp(static_cast<float>(now - effect.startedAt) / length, 0.0f, 1.0f);
  const Vec3 origin = effect.object().transform().position();
  // At t = 0.5 this is already 0.75, three quarters of the spread.
  const float out = 1.0f - (1.0f - t) * (1.0f - t);  // fast, then settling
  for (int piece = 0; piece < effect.particles; ++piece) {
    const float around = Scatter(piece, 1) * 2.0f * std::numbers::pi_v<float>;
    // At least 0.3, so each piece starts upwards and the vector to normalise is never zero.
    const float rise = 0.3f + 0.7f * Scatter(piece, 2);
    const Vec3 direction = glm::normalize(Vec3(std::cos(around), rise, std::sin(around)));
    Vec3 at = origin + direction * effect.spread * out;
    at.y -= 1.5f * t * t;  // and falling back
    const float size = effect.particleSize * (1.0f - 0.6f * t);
    DrawInstance instance;
    // Applied right to left: the box is scaled and spun about its own centre, then moved into
    // place.
    instance.model = glm::translate(Mat4(1.0f), at) *
                     glm::rotate(Mat4(1.0f), t * 8.0f + around, direction) *
                     glm::scale(Mat4(1.0f), Vec3(size));
    instance.color =
        effect.confetti ? Vec4(Hue(Scatter(piece, 3)), 1.0f) : ToVec4(effect.particleColor);
    frame.meshes[static_cast<std::size_t>(PrimitiveMesh::Box)].push_back(instance);
  }
}

void CollectObjects(const World& world, SceneFrame& frame) {
  for (const Renderer* renderer : world.FindAll<Renderer>(false)) {
    if (!renderer->isActive()) continue;
    const Transform& pose = renderer->object().transform();
    if (renderer->mesh != PrimitiveMesh::None) {
      // The enum's value is the index into the mesh lists, so kMeshKinds must stay above the
      // largest PrimitiveMesh value.
      frame.meshes[static_cast<std::size_t>(renderer->mesh)].push_back(
          {pose.localToWorld(), ToVec4(BaseColor(*renderer))});
    }
    // Independent of the mesh: a renderer with mesh None can still leave a shadow. Only the
    // position is used, so the disc stays level however the object turns, raised 0.02 to keep it
    // from coinciding with ground at that height.
    if (renderer->roundShadow > 0.0f) {
      const Vec3 feet = pose.position() + Vec3(0.0f, 0.02f, 0.0f);
      frame.shadows.push_back(
          {glm::translate(Mat4(1.0f), feet) * glm::scale(Mat4(1.0f), Vec3(renderer->roundShadow)),
           Vec4(0.0f, 0.0f, 0.0f, 0.4f)});
    }
  }
  // Read once, so all bursts in the frame share the same moment.
  const double now = world.time().time();
  for (const SelfHidingEffect* effect : world.FindAll<SelfHidingEffect>(false))
    if (effect->isActive() && effect->playing) CollectBurst(*effect, now, frame);
  for (const Text3D* label : world.FindAll<Text3D>(false))
    if (label->isActive() && !label->text.empty())
      frame.labels.push_back({label->object().transform().position(), label->text,
                              LabelColor(*label), label->fontSize});
}

}  // namespace

// Counts mesh instances, burst pieces included, but not shadows or labels.
std::size_t SceneFrame::instanceCount() const {
  std::size_t count = 0;
  for (const auto& instances : meshes) count += instances.size();
  return count;
}

SceneFrame CollectScene(const World& world, float aspect) {
  SceneFrame frame;
  CollectView(world, aspect, frame);
  CollectLight(world, frame);
  CollectSettings(world, frame);
  CollectObjects(world, frame);
  return frame;
}

}  // namespace zarq
