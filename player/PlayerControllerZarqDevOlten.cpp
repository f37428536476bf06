/*
 * Samples the movement axes each frame into `xInput` and `zInput` and offers two ways to move,
 * both bound as named operations. Move turns the stored axes into a force on the body. Movement
 * ignores them: it casts a ray from the camera through the pointer, then walks and turns the
 * object toward the point it hits. OnFrame itself calls neither.
 */
#include "player/PlayerControllerZarqDevOlten.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "player/CameraRay.h"

namespace zarq {

void PlayerControllerZarqDevOlten::Describe(TypeBuilder<PlayerControllerZarqDevOlten>& type) {
  type.Field("moveSpeed", &PlayerControllerZarqDevOlten::moveSpeed)
      .Field("speed", &PlayerControllerZarqDevOlten::speed)
      .Field("turnSpeed", &PlayerControllerZarqDevOlten::turnSpeed)
      .Field("lerpValue", &PlayerControllerZarqDevOlten::lerpValue)
      .Field("layer", &PlayerControllerZarqDevOlten::layer)
      .Field("xInput", &PlayerControllerZarqDevOlten::xInput)
      .Field("zInput", &PlayerControllerZarqDevOlten::zInput)
      .Field("_rigidbody", &PlayerControllerZarqDevOlten::_rigidbody)
      .Field("_mainCamera", &PlayerControllerZarqDevOlten::_mainCamera)
      .Field("_animator", &PlayerControllerZarqDevOlten::_animator)
      .Operation("Move", &PlayerControllerZarqDevOlten::Move)
      .Operation("Movement", &PlayerControllerZarqDevOlten::Movement);
}
ZARQ_REGISTER(PlayerControllerZarqDevOlten);

void PlayerControllerZarqDevOlten::OnCreated() {
  _rigidbody = Ref<RigidBody>(GetComponent<RigidBody>());
  _mainCamera = Ref<SceneObject>(MainCamera(world()));
  _animator = Ref<Animator>(GetComponent<Animator>());
}

void PlayerControllerZarqDevOlten::OnFrame() {
  const Input* input = world().FindService<Input>();
  if (!input) return;
  xInput = input->Axis("Horizontal");
  zInput = input->Axis("Vertical");
}

void PlayerControllerZarqDevOlten::Move() {
  if (_rigidbody) _rigidbody->AddForce(moveSpeed * Vec3(xInput, 0.0f, zInput));
}

void PlayerControllerZarqDevOlten::Movement() {
  const Physics* physics = world().FindService<Physics>();
  if (!physics || !_mainCamera) return;
  const Vec3 eye = _mainCamera->transform().position();
  const Vec3 through = ViewportToWorld(world(), *_mainCamera, PointerViewport(world()), 1.0f);
  const auto hit =
      physics->Raycast(eye, through - eye, std::numeric_limits<float>::infinity(), layer.bits);
  // With nothing on `layer` under the pointer, the object keeps both its place and its rotation.
  if (!hit) return;
  Transform& own = transform();
  const Vec3 here = own.position();
  // Keeps the object's own height, so it moves only horizontally. `lerpValue` sets how much of the
  // way to the hit is aimed for; at its default of 0 the aim is the current position and the
  // object stays put.
  const Vec3 aim = Lerp(here, Vec3(hit->point.x, here.y, hit->point.z), Clamp01(lerpValue));
  const float dt = world().time().deltaTime();
  // Limits the step: at a `speed` of 5 and a 0.02 s frame it covers at most 0.1 units.
  own.SetPosition(MoveTowards(here, aim, dt * speed));
  Vec3 facing = hit->point - own.position();
  facing.y = 0.0f;
  // A hit straight above or below leaves a zero vector once flattened, which has no direction to
  // normalize, so the old rotation is kept.
  if (glm::length(facing) > 0.0f)
    own.SetRotation(Slerp(own.rotation(), LookRotation(glm::normalize(facing)), turnSpeed * dt));
}

}  // namespace zarq
