/*
 * Switches a lane's objects on and off, lays the pipe between the two markers with the crane
 * attached, and steps the crane along it. FitZipLine must succeed before SlideCrane runs, because
 * it yields the stretch that SlideCrane divides by.
 */
#include "player/ZipLine.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace zarq {
namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetShown(shown);
}

float UnsignedAngle(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths <= 0.0f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
  return glm::degrees(std::acos(Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void ShowLane(const ZipLane& lane) {
  Show(lane.upperPlatform, true);
  Show(lane.lowerPlatform, true);
  Show(lane.upperMarker, true);
  Show(lane.lowerMarker, true);
}

void HideLanePlatforms(const ZipLane& lane) {
  Show(lane.upperPlatform, false);
  Show(lane.lowerPlatform, false);
}

bool FitZipLine(const ZipLane& lane, SceneObject* pipe, SceneObject* crane, Vec3 forward,
                float& scaleFactor) {
  if (!lane.upperMarker || !lane.lowerMarker || !pipe) return false;
  const Vec3 upper = lane.upperMarker->transform().position();
  const Vec3 lower = lane.lowerMarker->transform().position();
  const float length = glm::length(lower - upper);
  if (length <= 1e-4f) return false;
  // Half a unit more at each end, so the pipe reaches past both markers.
  scaleFactor = (length / kPipeModelLength) * ((length + 1.0f) / length);
  Transform& pipePose = pipe->transform();
  pipePose.SetPosition((upper + lower) * 0.5f);
  pipePose.SetEulerAngles({UnsignedAngle(lower - upper, forward), 0.0f, 0.0f});
  // Markers 120 apart give 121 / 60, about 2.017, so the 60-unit model becomes 121 long.
  pipePose.localScale = {1.0f, 1.0f, scaleFactor};
  if (crane) {
    crane->SetParent(pipe, true);
    Transform& cranePose = crane->transform();
    // Cancels the pipe's stretch for the crane, so the pipe's scale has to be set first.
    cranePose.localScale = {1.0f, 1.0f, 1.0f / pipePose.lossyScale().z};
    cranePose.localRotation = kNoRotation;
    // At length 120 this is 2 / 2 - 30 = -29, one local unit inside the pipe's end.
    cranePose.localPosition = {0.0f, 0.0f, 2.0f / (length / kPipeModelLength) - 30.0f};
  }
  pipe->SetShown(true);
  return true;
}

void SlideCrane(SceneObject& crane, Vec3 end, float speed, float scaleFactor, float deltaTime) {
  Transform& pose = crane.transform();
  // The pipe stretches local steps: speed 10 at stretch 2 is 5 local units a second.
  pose.localPosition = MoveTowards(pose.localPosition, end, speed / scaleFactor * deltaTime);
}

}  // namespace zarq
