#pragma once
// The follow-camera rig: keeps the runner in view from a height and distance behind it that
// camera zones change, or holds a still pose. Its nodes are found by position among the
// holder's children:
//   holder (this object)
//     0 input-offset -> 0 follow -> 0 lerp (camera rides under it) -> 0 hand-held animation
//     1 look-at
//     2 orbit -> 0 orbit-offset
// Set-up takes the lerp, look-at and orbit nodes out to world level. Physics steps move the
// holder behind the orbit point and ease the field of view; frames move the orbit with the
// runner and let the lerp node catch up with the follow node.
#include "camera/CamSetup.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class Animator;
struct CameraProjection;
class GameManager;
class VirtualCamera;
class ZarqPlayerController;

class CameraFollow : public Component {
 public:
  Ref<ZarqPlayerController> _player;
  Ref<VirtualCamera> _camera;  // the first camera under the holder at set-up
  Ref<SceneObject> _camHolderTransform;
  Ref<SceneObject> _cameraInputOffsetTransform;
  Ref<SceneObject> _camFollowTransform;
  Ref<SceneObject> _cameraLerpTransform;
  Ref<Animator> _handyCamAnim;
  Ref<SceneObject> _camLookAt;
  Ref<SceneObject> _camOrbit;
  Ref<SceneObject> _camOrbitZPos;

  CamSetup _defaultCamSetup;
  CamSetup _currentCamSetup;
  float _distanceToTargetS = 0.0f;
  float _heightOffsetS = 0.0f;
  float _distanceToTargetT = 0.0f;
  float _heightOffsetT = 0.0f;
  float _dampT = 0.0f;
  float dampMultiplier = 1.0f;  // on position smoothing only
  float _normalCamFOV = 0.0f;
  float _stillCamFOV = 0.0f;
  Ref<SceneObject> _stillCam;
  Vec3 _playerViewPoint{0.0f};  // the runner's viewport position this frame
  bool _effect = false;
  Ref<SceneObject> _effectLookTransform;
  bool keepPlayerInView = false;
  bool start = false;

  void Setup(ZarqPlayerController* player);
  // Scene events hand over the runner's object.
  void SetupWithObject(SceneObject* player);
  void Staring();
  // A camera zone's settings (or the default ones again) take over.
  void SetCamControlValues(const CamSetup& camSetup);
  void CheckPlayerInView();
  void EnemyDieEffect(SceneObject* enemy);
  void EndEffect();

  void OnFrame() override;
  void OnPhysicsStep() override;

  static void Describe(TypeBuilder<CameraFollow>& type);

 private:
  bool FindNodes();
  void Restart();
  // The detached nodes live at world level, where a level's teardown may reach them first.
  bool rigIntact() const;
  bool stillMode() const { return static_cast<bool>(_stillCam); }
  float OrbitX(Vec3 runner) const;
  void PlaceRain();
  void PlaceOrbit();
  void CatchUp();
  void HoldStillPose();
  void FollowOrbit();
  void EaseFieldOfView(float target);
  bool RigCameraView(CameraProjection& view) const;

  Ref<GameManager> _gameManager;
  bool detached_ = false;
  // The follow node's place in the rig, which a still pose overrides until the rig follows
  // again.
  Vec3 followLocalPosition_{0.0f};
  Quat followLocalRotation_ = kNoRotation;
};

}  // namespace zarq
