/*
 * Runs the rig on two clocks that share its distance, height and damping fields. Settings enter
 * through SetCamControlValues, which fills the S and T pairs of distance and height; physics steps
 * read the T pair to place the holder, and following frames refresh it from the S pair. Setup has
 * to find and detach the nodes first, because frames and physics steps return early while the rig
 * is incomplete. A still camera in the settings switches both clocks to their other branch.
 * Holding the runner at the view's edges begins only after a delay and one sighting inside them.
 */
#include "camera/CameraFollow.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraProjection.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Screen.h"
#include "level/GameManager.h"
#include "player/ZarqPlayerController.h"

namespace zarq {
namespace {

// Inside this part of the view the runner is fully seen.
constexpr float kLeftEdge = 0.05f;
constexpr float kRightEdge = 0.95f;
constexpr float kBottomEdge = 0.1f;
constexpr float kTopEdge = 0.9f;

// The enemy-death zoom comes in this close for a moment.
constexpr float kEffectDistance = 6.0f;
constexpr float kEffectHeight = 4.0f;
constexpr float kEffectSeconds = 1.0f;
// Seconds between set-up and the moment the runner may be held at the edges.
constexpr float kStaringDelay = 1.0f;

// A null parent gives null, so FindNodes can chain calls down a branch and test only its last
// node.
SceneObject* ChildAt(SceneObject* parent, std::size_t index) {
  if (!parent || parent->children().size() <= index) return nullptr;
  return parent->children()[index];
}

bool InsideView(Vec3 viewport) {
  return viewport.x >= kLeftEdge && viewport.x <= kRightEdge && viewport.y >= kBottomEdge &&
         viewport.y <= kTopEdge;
}

// Clamps only on the sides the zone marks as bound. With RightBound set, an x of 1.02 becomes
// 0.95; without it, 1.02 passes through and the runner may leave the view on that side. z is left
// alone, so the point goes back to the world with the z it came with.
Vec3 KeptInside(Vec3 viewport, const CamSetup& bounds) {
  if (viewport.x > kRightEdge && bounds.RightBound)
    viewport.x = kRightEdge;
  else if (viewport.x < kLeftEdge && bounds.LeftBound)
    viewport.x = kLeftEdge;
  if (viewport.y > kTopEdge && bounds.TopBound)
    viewport.y = kTopEdge;
  else if (viewport.y < kBottomEdge && bounds.BottomBound)
    viewport.y = kBottomEdge;
  return viewport;
}

// Straight-line blend of rotations along the shorter way round.
Quat LerpRotation(Quat from, Quat to, float t) {
  // A quaternion and its negation are the same rotation. A negative dot product means the blend
  // would take the long way round, so the end is negated first.
  if (glm::dot(from, to) < 0.0f) to = -to;
  // A linear blend comes out shorter than unit length and must be normalised to serve as a
  // rotation. glm::lerp accepts a factor from 0 to 1 only, which the caller has to ensure.
  return glm::normalize(glm::lerp(from, to, t));
}

}  // namespace

void CameraFollow::Describe(TypeBuilder<CameraFollow>& type) {
  type.Field("_player", &CameraFollow::_player)
      .Field("_camera", &CameraFollow::_camera)
      .Field("_camHolderTransform", &CameraFollow::_camHolderTransform)
      .Field("_cameraInputOffsetTransform", &CameraFollow::_cameraInputOffsetTransform)
      .Field("_camFollowTransform", &CameraFollow::_camFollowTransform)
      .Field("_cameraLerpTransform", &CameraFollow::_cameraLerpTransform)
      .Field("_handyCamAnim", &CameraFollow::_handyCamAnim)
      .Field("_camLookAt", &CameraFollow::_camLookAt)
      .Field("_camOrbit", &CameraFollow::_camOrbit)
      .Field("_camOrbitZPos", &CameraFollow::_camOrbitZPos)
      .Field("_defaultCamSetup", &CameraFollow::_defaultCamSetup)
      .Field("_currentCamSetup", &CameraFollow::_currentCamSetup)
      .Field("_distanceToTargetS", &CameraFollow::_distanceToTargetS)
      .Field("_heightOffsetS", &CameraFollow::_heightOffsetS)
      .Field("_distanceToTargetT", &CameraFollow::_distanceToTargetT)
      .Field("_heightOffsetT", &CameraFollow::_heightOffsetT)
      .Field("_dampT", &CameraFollow::_dampT)
      .Field("dampMultiplier", &CameraFollow::dampMultiplier)
      .Field("_normalCamFOV", &CameraFollow::_normalCamFOV)
      .Field("_stillCamFOV", &CameraFollow::_stillCamFOV)
      .Field("_stillCam", &CameraFollow::_stillCam)
      .Field("_playerViewPoint", &CameraFollow::_playerViewPoint)
      .Field("_effect", &CameraFollow::_effect)
      .Field("_effectLookTransform", &CameraFollow::_effectLookTransform)
      .Field("keepPlayerInView", &CameraFollow::keepPlayerInView)
      .Field("start", &CameraFollow::start)
      .Operation("Setup", &CameraFollow::SetupWithObject)
      .Operation("Staring", &CameraFollow::Staring)
      .Operation("CheckPlayerInView", &CameraFollow::CheckPlayerInView)
      .Operation("EnemyDieEffect", &CameraFollow::EnemyDieEffect)
      .Operation("EndEffect", &CameraFollow::EndEffect);
}
ZARQ_REGISTER(CameraFollow);

// ---- Set-up ----

void CameraFollow::Setup(ZarqPlayerController* player) {
  _player = Ref<ZarqPlayerController>(player);
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  // Set up again, the rig already stands apart at world level and keeps its nodes and the
  // camera riding on them.
  if (detached_ && rigIntact()) {
    // The nodes can't be looked up a second time: the lerp, look-at and orbit nodes have left
    // their places under the holder, so FindNodes would not find them at their indexes.
    Restart();
    return;
  }
  // Searched for before the lerp node is detached, since the camera rides under that node and
  // would no longer be among the holder's children.
  _camera = Ref<VirtualCamera>(object().GetComponentInChildren<VirtualCamera>(true));
  if (!FindNodes()) {
    world().log().Error("CAMERA: " + object().path() +
                        ": the follow rig needs its nodes: input-offset > follow > lerp > "
                        "hand-held as child 0, the look-at node as child 1 and orbit > "
                        "orbit-offset as child 2");
    // With the player cleared, OnFrame returns at once and physics steps have nobody to follow.
    _player.Reset();
    return;
  }
  // Recorded because a still pose overwrites them; SetCamControlValues puts both back when
  // following resumes.
  followLocalPosition_ = _camFollowTransform->transform().localPosition;
  followLocalRotation_ = _camFollowTransform->transform().localRotation;
  // Left under the follow node, the lerp node would be carried along rigidly and CatchUp would
  // have no gap to smooth. The orbit node must leave too: the holder is placed from it, so as a
  // child it would be pushed on by each move of the holder.
  _cameraLerpTransform->SetParent(nullptr);
  _camLookAt->SetParent(nullptr);
  _camOrbit->SetParent(nullptr);
  _camOrbitZPos->transform().localPosition = Vec3(0.0f);
  detached_ = true;
  Restart();
}

void CameraFollow::Restart() {
  // Both stages start over: Staring has to set start, and then the runner has to be seen inside
  // the edges once.
  keepPlayerInView = false;
  start = false;
  // Dropping the pending call makes the delay count from the latest set-up. Set up at 0 s and
  // again at 0.6 s, start turns true at about 1.6 s, not at 1 s.
  CancelCall("Staring");
  CallLater("Staring", kStaringDelay);
}

void CameraFollow::SetupWithObject(SceneObject* player) {
  // A null object becomes a null player: the rig is still set up, but OnFrame idles until a later
  // set-up brings a runner.
  Setup(player ? player->GetComponent<ZarqPlayerController>() : nullptr);
}

bool CameraFollow::FindNodes() {
  SceneObject* holder = &object();
  SceneObject* inputOffset = ChildAt(holder, 0);
  SceneObject* follow = ChildAt(inputOffset, 0);
  SceneObject* lerp = ChildAt(follow, 0);
  SceneObject* handHeld = ChildAt(lerp, 0);
  SceneObject* lookAt = ChildAt(holder, 1);
  SceneObject* orbit = ChildAt(holder, 2);
  SceneObject* orbitOffset = ChildAt(orbit, 0);
  // Testing the deepest required node of each branch covers those above it. The hand-held node is
  // optional and merely leaves _handyCamAnim empty. No member is written before this test passes.
  if (!lerp || !lookAt || !orbitOffset) return false;
  _camHolderTransform = Ref<SceneObject>(holder);
  _cameraInputOffsetTransform = Ref<SceneObject>(inputOffset);
  _camFollowTransform = Ref<SceneObject>(follow);
  _cameraLerpTransform = Ref<SceneObject>(lerp);
  _handyCamAnim = Ref<Animator>(handHeld ? handHeld->GetComponent<Animator>() : nullptr);
  _camLookAt = Ref<SceneObject>(lookAt);
  _camOrbit = Ref<SceneObject>(orbit);
  _camOrbitZPos = Ref<SceneObject>(orbitOffset);
  return true;
}

void CameraFollow::Staring() {
  start = true;
}

// ---- Camera zones ----

void CameraFollow::SetCamControlValues(const CamSetup& camSetup) {
  // Read before _stillCam changes below, so that leaving a still pose can be told apart from going
  // between two following zones.
  const bool wasStill = stillMode();
  // Stored first because OrbitX, called just below, reads its offset from this copy.
  _currentCamSetup = camSetup;
  if (_player && _camOrbit) {
    const Vec3 runner = _player->transform().position();
    _camOrbit->transform().SetPosition({OrbitX(runner), runner.y, runner.z});
  }
  // A zone without its own field of view freezes the present one. If an earlier zone was easing
  // from 60 to 50 and the camera has reached 55, the target becomes 55 and the easing stops there.
  if (_currentCamSetup.changeNormalCamFOV)
    _normalCamFOV = _currentCamSetup.normalCamFOV;
  else if (_camera)
    _normalCamFOV = _camera->fieldOfView;
  if (_camLookAt && _camOrbit)
    _camLookAt->transform().SetPosition(_camOrbit->transform().position());
  _dampT = _currentCamSetup.camDamp;
  _stillCam = _currentCamSetup.stillCam;
  _stillCamFOV = _currentCamSetup.stillCamFOV;
  // A still zone leaves height, distance, orbit turn and camera angles as the last following zone
  // set them.
  if (stillMode()) return;
  // A still pose moved the follow node away from the holder; following again starts from the
  // rig's own place, not from wherever the still pose was.
  if (wasStill && _camFollowTransform) {
    _camFollowTransform->transform().localPosition = followLocalPosition_;
    _camFollowTransform->transform().localRotation = followLocalRotation_;
  }
  // Both pairs change together, so a physics step that comes before the next frame already uses
  // the new height and distance.
  _heightOffsetS = _heightOffsetT = _currentCamSetup.camHeight;
  _distanceToTargetS = _distanceToTargetT = _currentCamSetup.camDistance;
  // This yaw swings the offset node around the orbit point: at 0 degrees it lies toward negative
  // z, at 180 degrees toward positive z.
  if (_camOrbit)
    _camOrbit->transform().SetEulerAngles({0.0f, _currentCamSetup.camOrbitRotation, 0.0f});
  if (_camera)
    _camera->transform().SetEulerAngles(
        {_currentCamSetup.camRotationX, _currentCamSetup.camRotationY, 0.0f});
}

// A zone that keeps the orbit off the runner's sideways moves holds it at its offset from the
// track's centre line.
float CameraFollow::OrbitX(Vec3 runner) const {
  // With an offset of 2 and the runner at x 3, this gives 2 when dontMoveX is set and 5 otherwise.
  return _currentCamSetup.dontMoveX ? _currentCamSetup.camXOffset
                                    : runner.x + _currentCamSetup.camXOffset;
}

// ---- Every frame ----

bool CameraFollow::rigIntact() const {
  return _camHolderTransform && _cameraInputOffsetTransform && _camFollowTransform &&
         _cameraLerpTransform && _camLookAt && _camOrbit && _camOrbitZPos;
}

void CameraFollow::OnFrame() {
  if (!_player || !rigIntact()) return;
  PlaceRain();
  // May move the runner, so it runs before PlaceOrbit; the other way round, the orbit would use a
  // position from before the correction.
  CheckPlayerInView();
  PlaceOrbit();
  CatchUp();
}

void CameraFollow::PlaceRain() {
  SceneObject* rain = _gameManager ? _gameManager->rain.get() : nullptr;
  if (!rain) return;
  const Transform& follow = _camFollowTransform->transform();
  // The offset is given in the follow node's own axes, so the rain swings round with that node.
  rain->transform().SetPosition(follow.position() +
                                follow.TransformDirection(_currentCamSetup.rainOffset));
  // Only the yaw is replaced; the rain keeps its own pitch and roll.
  Vec3 angles = rain->transform().eulerAngles();
  angles.y = _currentCamSetup.rainRotation;
  rain->transform().SetEulerAngles(angles);
}

// Seen through the rig's own camera, so that the runner is kept inside the follow view even
// while another view is live or the brain is still blending toward this one.
bool CameraFollow::RigCameraView(CameraProjection& view) const {
  if (!_camera) return false;
  const Transform& pose = _camera->transform();
  view = {pose.position(), pose.rotation(), _camera->fieldOfView, 1.0f};
  // The height test prevents a division by zero, and without a usable screen the aspect stays 1.
  // The casts matter: 1920 by 1080 gives about 1.78, where whole-number division would give 1.
  if (const Screen* screen = world().FindService<Screen>(); screen && screen->height() > 0)
    view.aspect = static_cast<float>(screen->width()) / static_cast<float>(screen->height());
  return true;
}

void CameraFollow::CheckPlayerInView() {
  CameraProjection view;
  if (!_player || !RigCameraView(view)) return;
  Transform& runner = _player->transform();
  // Updated even before start is set, so the viewport position is current while the hold is still
  // off.
  _playerViewPoint = view.WorldToViewport(runner.position());
  if (!start) return;
  // The runner has to come inside unaided first, or one who begins off screen would be snapped to
  // an edge. Holding begins with the next call and lasts until Restart clears the flag.
  if (!keepPlayerInView) {
    keepPlayerInView = InsideView(_playerViewPoint);
    return;
  }
  const Vec3 kept = view.ViewportToWorld(KeptInside(_playerViewPoint, _currentCamSetup));
  // The runner's own height is kept, so even a top or bottom bound corrects through x and z alone.
  // When nothing was clamped, the trip to the viewport and back returns the same place, up to
  // rounding.
  runner.SetPosition({kept.x, runner.position().y, kept.z});
}

void CameraFollow::PlaceOrbit() {
  const Vec3 runner = _player->transform().position();
  if (stillMode()) {
    // A still pose ignores the zone's sideways offset: orbit and look-at both sit exactly on the
    // runner.
    _cameraInputOffsetTransform->transform().localPosition = Vec3(0.0f);
    _camLookAt->transform().SetPosition(runner);
    _camOrbit->transform().SetPosition(runner);
    return;
  }
  _distanceToTargetT = _distanceToTargetS;
  _heightOffsetT = _heightOffsetS;
  _camOrbit->transform().SetPosition({OrbitX(runner), runner.y, runner.z});
}

void CameraFollow::CatchUp() {
  Transform& lerp = _cameraLerpTransform->transform();
  // The share of the gap closed this frame: 0.02 s with a damp of 5 and a multiplier of 1 gives
  // 0.1. A damp of 0 leaves the node where it is.
  const float factor = world().time().deltaTime() * _dampT * dampMultiplier;
  lerp.SetPosition(Slerp(lerp.position(), _camFollowTransform->transform().position(), factor));
}

// ---- Every physics step ----

void CameraFollow::OnPhysicsStep() {
  if (!rigIntact()) return;
  // Checked before the player, because a still pose can be held without one.
  if (stillMode()) {
    HoldStillPose();
    EaseFieldOfView(_stillCamFOV);
  } else if (_player) {
    FollowOrbit();
    EaseFieldOfView(_normalCamFOV);
  }
}

void CameraFollow::HoldStillPose() {
  Transform& follow = _camFollowTransform->transform();
  // The follow node jumps to the pose at once. The visible glide comes from the lerp node, which
  // turns here and is moved by CatchUp during frames.
  follow.SetPosition(_stillCam->transform().position());
  follow.SetRotation(_stillCam->transform().rotation());
  Transform& lerp = _cameraLerpTransform->transform();
  // The clamp keeps the factor within what LerpRotation can take: a damp of 60 at a 0.02 s step
  // gives 1.2, cut to 1, and the turn finishes in that step.
  const float t = Clamp01(world().time().fixedDeltaTime() * _dampT);
  lerp.SetRotation(LerpRotation(lerp.rotation(), follow.rotation(), t));
}

void CameraFollow::FollowOrbit() {
  // Placed before the holder, which then copies this node's world position. A height of 3 and a
  // distance of 8 give (0, 3, -8) in the orbit's axes, so the orbit's yaw decides which way that
  // points.
  _camOrbitZPos->transform().localPosition = {0.0f, _heightOffsetT, -_distanceToTargetT};
  _cameraInputOffsetTransform->transform().localPosition = Vec3(0.0f);
  _camHolderTransform->transform().SetPosition(_camOrbitZPos->transform().position());
}

void CameraFollow::EaseFieldOfView(float target) {
  if (!_camera) return;
  // Closes a share of what is left at each step: with a damp of 5 and a 0.02 s step, 60 heading
  // for 40 goes to 58, then 56.2. The clamp keeps a large damp from overshooting.
  _camera->fieldOfView =
      Lerp(_camera->fieldOfView, target, Clamp01(world().time().fixedDeltaTime() * _dampT));
}

// ---- The enemy-death zoom ----

void CameraFollow::EnemyDieEffect(SceneObject* enemy) {
  _effectLookTransform = Ref<SceneObject>(enemy);
  _effect = true;
  _distanceToTargetT = kEffectDistance;
  _heightOffsetT = kEffectHeight;
  // Another death restarts the wait: if it comes 0.4 s after the first, _effect stays set until
  // about 1.4 s and isn't cleared by the earlier call.
  CancelCall("EndEffect");
  CallLater("EndEffect", kEffectSeconds);
}

void CameraFollow::EndEffect() {
  _effect = false;
  // Returns to the S pair instead of values saved when the effect began, so a zone entered
  // meanwhile keeps its own distance and height.
  _distanceToTargetT = _distanceToTargetS;
  _heightOffsetT = _heightOffsetS;
}

}  // namespace zarq
