#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/World.h"

namespace zarq {
namespace {

// A shake that can say how far it has moved the camera this frame adds that to the pose
// the brain writes; until the shake offers it, there is nothing to add.
template <class Shake>
Vec3 ShakeOffsetOf(const Shake& shake) {
  if constexpr (requires { shake.CurrentOffset(); })
    return shake.CurrentOffset();
  else
    return Vec3(0.0f);
}

CameraPose Mix(const CameraPose& from, const CameraPose& to, float weight) {
  return {Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
          Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

std::string NameOf(const VirtualCamera* view) {
  return view ? view->object().name : std::string();
}

}  // namespace

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
  type.Field("defaultBlend", &CameraBrain::defaultBlend)
      .Field("liveCamera", &CameraBrain::liveCamera)
      .Field("blending", &CameraBrain::blending)
      .Field("blend", &CameraBrain::blend)
      .Field("timeScale", &CameraBrain::timeScale);
}
ZARQ_REGISTER(CameraBrain);

void CameraBrain::OnEnabled() {
  if (CameraDirector* director = world().FindService<CameraDirector>()) director->Enlist(*this);
}

void CameraBrain::OnDisabled() {
  if (CameraDirector* director = world().FindService<CameraDirector>()) director->Drop(*this);
}

void CameraBrain::UpdateView(VirtualCamera* live) {
  timeScale = world().time().timeScale();
  if (live != live_.get()) ChangeView(live);
  if (!live) return;
  CameraPose pose = live->pose();
  if (blending) {
    // Timed from the game clock: frame times summed as floats would end a blend whose length
    // the frames add up to exactly one frame late.
    const double elapsed = world().time().time() - blendStart_;
    blend.progress = Clamp01(static_cast<float>(elapsed / blendInForce_.time));
    if (elapsed >= Time::DelaySeconds(blendInForce_.time))
      blending = false;
    else
      pose = Mix(blendFrom_, pose, blendInForce_.Weight(blend.progress));
  }
  Apply(pose);
}

// The blend starts from wherever the camera is, so a switch in the middle of a blend carries
// on from the mixed view instead of jumping back to either end.
void CameraBrain::ChangeView(VirtualCamera* live) {
  const VirtualCamera* previous = live_.get();
  live_ = Ref<VirtualCamera>(live);
  liveCamera = NameOf(live);
  blending = previous && live && !defaultBlend.cuts();
  if (!blending) {
    blend = {};
    return;
  }
  blendInForce_ = defaultBlend;
  blendFrom_ = CurrentPose();
  blendStart_ = world().time().time();
  blend = {NameOf(previous), liveCamera, defaultBlend.style, defaultBlend.time, 0.0f};
}

CameraPose CameraBrain::CurrentPose() const {
  const Camera* camera = GetComponent<Camera>();
  return {transform().position(), transform().rotation(),
          camera ? camera->fieldOfView : appliedFieldOfView_};
}

void CameraBrain::Apply(const CameraPose& pose) {
  Vec3 position = pose.position;
  if (const CameraShake* shake = GetComponent<CameraShake>(); shake && shake->isActive())
    position += ShakeOffsetOf(*shake);
  transform().SetPosition(position);
  transform().SetRotation(pose.rotation);
  appliedFieldOfView_ = pose.fieldOfView;
  if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

}  // namespace zarq
