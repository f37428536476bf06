/*
 * Turns mouse and touch events into a sideways target and moves the object toward it each frame.
 * Both kinds of input end in TouchDownProc, which records where the press and the object were, and
 * TouchStillProc, which turns the travel since then into `_characterTargetPosX`; a hold therefore
 * needs its press recorded first. The first long enough swipe also starts the level's input and
 * the run. Until the level is finished, OnFrame has MoveCharacter clamp the target, close part of
 * the gap and feed the animator.
 */
#include "player/SwipeController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/input/Input.h"
#include "level/GameManager.h"
#include "player/PlayerInputStart.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

void SwipeController::Describe(TypeBuilder<SwipeController>& type) {
  type.Field("isMovingWithWayPoint", &SwipeController::isMovingWithWayPoint)
      .Field("myTransform", &SwipeController::myTransform)
      .Field("_carpan", &SwipeController::_carpan)
      .Field("touchStillActiveDistance", &SwipeController::touchStillActiveDistance)
      .Field("playerInputTouchDistance", &SwipeController::playerInputTouchDistance)
      .Field("swipeXClamp", &SwipeController::swipeXClamp)
      .Field("_moveForwardSpeed", &SwipeController::_moveForwardSpeed)
      .Field("_moveForwardSpeedDivider", &SwipeController::_moveForwardSpeedDivider)
      .Field("_touchStartPoint", &SwipeController::_touchStartPoint)
      .Field("_stillTouchingPoint", &SwipeController::_stillTouchingPoint)
      .Field("_characterTouchStartedPosX", &SwipeController::_characterTouchStartedPosX)
      .Field("_characterTargetPosX", &SwipeController::_characterTargetPosX)
      .Field("xpos", &SwipeController::xpos)
      .Field("_gameManager", &SwipeController::_gameManager)
      .Field("_zarqPlayerController", &SwipeController::_zarqPlayerController)
      .Operation("MoveCharacter", &SwipeController::MoveCharacter);
}
ZARQ_REGISTER(SwipeController);

void SwipeController::Init() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _zarqPlayerController = Ref<ZarqPlayerController>(world().FindFirst<ZarqPlayerController>());
  myTransform = Ref<SceneObject>(object());
}

void SwipeController::Subscribe() {
  Input* input = world().FindService<Input>();
  if (!input) return;
  GestureHandlers handlers;
  // The handlers capture `this`, so the subscription must not outlive the component; OnDisabled
  // ends it.
  handlers.mouseDown = [this](Vec2 at) { TouchDownM(at.x, at.y); };
  handlers.mouseHeld = [this](Vec2 at) { TouchStillM(at.x, at.y); };
  handlers.touchDown = [this](const Touch& touch) { TouchDown(touch); };
  handlers.touchUp = [this](const Touch& touch) { TouchUp(touch); };
  handlers.touchHeld = [this](const Touch& touch) { TouchStill(touch); };
  input->Subscribe(*this, std::move(handlers));
}

void SwipeController::Unsubscribe() {
  if (Input* input = world().FindService<Input>()) input->Unsubscribe(*this);
}

void SwipeController::TouchDown(const Touch& touch) {
  // Only finger 0 steers, so a second finger can't reset the start point in the middle of a swipe.
  if (touch.fingerId == 0) TouchDownProc(touch.position.x, touch.position.y);
}

void SwipeController::TouchStill(const Touch& touch) {
  if (touch.fingerId == 0) TouchStillProc(touch.position.x, touch.position.y);
}

// Lifting the finger leaves the target where it is: the runner keeps closing in on it.
void SwipeController::TouchUp(const Touch&) {}

void SwipeController::TouchDownM(float x, float y) {
  TouchDownProc(x, y);
}
void SwipeController::TouchStillM(float x, float y) {
  TouchStillProc(x, y);
}

void SwipeController::TouchDownProc(float x, float) {
  _touchStartPoint = x;
  if (!myTransform) return;
  const Transform& moved = myTransform->transform();
  // The start must be in the same space that MoveCharacter writes, local in way-point mode and
  // world otherwise, or the object would head for the wrong x under a shifted parent.
  _characterTouchStartedPosX = isMovingWithWayPoint ? moved.localPosition.x : moved.position().x;
}

// A press at x 300 held at 398 has travelled 98 pixels, which at the default `_carpan` puts the
// target at the object's starting x plus 1.
void SwipeController::TouchStillProc(float x, float) {
  _stillTouchingPoint = x;
  const float travel = std::fabs(x - _touchStartPoint);
  // Shorter travel keeps the last target, so a slight tremble of the finger doesn't steer.
  if (travel < touchStillActiveDistance || !_gameManager) return;
  // The comparison is strict: at the defaults, exactly 20 pixels pass the check above but don't
  // start the run.
  if (!_gameManager->_playerInput && travel > playerInputTouchDistance) {
    StartPlayerInput(*_gameManager);
    if (_zarqPlayerController) {
      if (_zarqPlayerController->trackFollower) _zarqPlayerController->trackFollower->follow = true;
      _zarqPlayerController->GotoRunning();
    }
  }
  // Relative to where the object was when this touch began, so successive swipes add up.
  if (_gameManager->_playerInput)
    _characterTargetPosX =
        _characterTouchStartedPosX + (_stillTouchingPoint - _touchStartPoint) / _carpan;
}

void SwipeController::OnFrame() {
  if (_gameManager && !_gameManager->levelFinished) MoveCharacter();
}

void SwipeController::MoveCharacter() {
  if (!_gameManager || !_gameManager->_playerInput || !myTransform) return;
  // Worked out anew each frame, so pace is tuned through the divider; a value set in
  // `_moveForwardSpeed` is overwritten.
  _moveForwardSpeed = 1.3f / _moveForwardSpeedDivider;
  // Limits the stored target itself: at the default clamp a target of 3 becomes 1.45.
  _characterTargetPosX = Clamp(_characterTargetPosX, -swipeXClamp, swipeXClamp);
  Transform& moved = myTransform->transform();
  // The share of the gap closed this frame: 0.124 at 0.02 s. The clamp keeps a frame longer than
  // about 0.16 s from overshooting the target.
  const float fraction = Clamp01(world().time().deltaTime() * 6.2f);
  Vec3 target;
  Vec3 now;
  if (isMovingWithWayPoint) {
    const Vec3 current = moved.localPosition;
    target = Vec3(_characterTargetPosX, current.y, current.z);
    now = Lerp(current, target, fraction);
    moved.localPosition = now;
  } else {
    const Vec3 current = moved.position();
    // The forward step is part of the target, so the fraction scales it too: 1.3 at a fraction of
    // 0.124 moves the object about 0.16 units along z.
    target = Vec3(_characterTargetPosX, current.y, current.z + _moveForwardSpeed);
    now = Lerp(current, target, fraction);
    moved.SetPosition(now);
  }
  // The gap left after the move, cut to length 1 when longer, so the animator's X stays within -1
  // to 1 and is 0 once the object is lined up.
  Vec3 steering = target - now;
  if (glm::length(steering) > 1.0f) steering = glm::normalize(steering);
  xpos = steering;
  // The move is already done, so a missing controller or animator costs only the animation.
  if (!_zarqPlayerController || !_zarqPlayerController->_ANIMATOR) return;
  Animator& animator = *_zarqPlayerController->_ANIMATOR;
  animator.SetFloat("X", steering.x);
  // Y is a plain switch between standing and running; it doesn't follow the actual speed.
  animator.SetFloat("Y", _zarqPlayerController->stopCharacter ? 0.0f : 1.0f);
  animator.speed = 1.0f;
}

}  // namespace zarq
