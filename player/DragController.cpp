/*
 * Reads the joystick once a frame and, on an object without a swipe controller, turns the reading
 * into a sideways position. OnFrame runs the order: pause key, start of play judged on the stored
 * reading, fresh reading, then steering. Init must have found the game manager, or no frame does
 * anything. SetLookatPoint and Looking stand apart from this path and are offered as operations.
 */
#include "player/DragController.h"

#include "engine/animation/SplineFollower.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "level/GameManager.h"
#include "level/Tags.h"
#include "player/PlayerInputStart.h"
#include "player/SwipeController.h"
#include "player/ZarqPlayerController.h"
#include "ui/UIManager.h"

namespace zarq {

void DragController::Describe(TypeBuilder<DragController>& type) {
  type.Field("joystick", &DragController::joystick)
      .Field("_h", &DragController::_h)
      .Field("_v", &DragController::_v)
      .Field("_magnitude", &DragController::_magnitude)
      .Field("_lookatPoint", &DragController::_lookatPoint)
      .Field("myTransform", &DragController::myTransform)
      .Field("_mainCameraTransform", &DragController::_mainCameraTransform)
      .Field("_gameManager", &DragController::_gameManager)
      .Field("_zarqPlayerController", &DragController::_zarqPlayerController)
      .Field("swipeXClamp", &DragController::swipeXClamp)
      .Field("_carpan", &DragController::_carpan)
      .Field("_characterTouchStartedPosX", &DragController::_characterTouchStartedPosX)
      .Field("_characterTargetPosX", &DragController::_characterTargetPosX)
      .Operation("TakeInput", &DragController::TakeInput)
      .Operation("SetLookatPoint", &DragController::SetLookatPoint)
      .Operation("Looking", &DragController::Looking);
}
ZARQ_REGISTER(DragController);

void DragController::Init() {
  joystick = Ref<Joystick>(world().FindFirst<Joystick>());
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _zarqPlayerController = Ref<ZarqPlayerController>(world().FindFirst<ZarqPlayerController>());
  myTransform = Ref<SceneObject>(object());
  _mainCameraTransform = Ref<SceneObject>(world().FindWithTag(tags::MainCamera));
}

void DragController::OnFrame() {
  // Steer uses _gameManager without a check of its own and relies on this return.
  if (!_gameManager || _gameManager->levelFinished) return;
  const Input* input = world().FindService<Input>();
  if (input && input->KeyPressedThisFrame("P") && _gameManager->_gameUIManager)
    _gameManager->_gameUIManager->Pause();
  // The push is judged on last frame's reading, as the joystick settles a frame late.
  if (!_gameManager->_playerInput && _magnitude > 0.1f) {
    StartPlayerInput(*_gameManager);
    world().log().Info("Player input started");
    // The swipe controller starts the track itself; without one, the joystick does.
    if (!GetComponent<SwipeController>() && _zarqPlayerController) {
      if (_zarqPlayerController->trackFollower) _zarqPlayerController->trackFollower->follow = true;
      _zarqPlayerController->GotoRunning();
    }
  }
  TakeInput();
  if (!GetComponent<SwipeController>()) Steer(input);
}

void DragController::TakeInput() {
  if (joystick) {
    _h = joystick->Horizontal();
    _v = joystick->Vertical();
  } else {
    // Without a joystick the reading is zeroed, so an old push can neither start play nor keep
    // steering.
    _h = _v = 0.0f;
  }
  // This is the squared length, so the 0.1 limit in OnFrame means a push of about 0.32: h = 0.3
  // alone gives 0.09 and does not start play, while h = 0.3 with v = 0.2 gives 0.13 and does.
  _magnitude = _h * _h + _v * _v;
}

void DragController::Steer(const Input* input) {
  if (!myTransform) return;
  Transform& moved = myTransform->transform();
  // Each push starts from where the runner is, so successive pushes add up like swipes.
  if (input && input->pointerPressedThisFrame()) _characterTouchStartedPosX = moved.localPosition.x;
  // The press above is recorded even before play starts, so the push that starts it already has
  // its starting point.
  if (!_gameManager->_playerInput) return;
  if (joystick && (_h != 0.0f || _v != 0.0f))
    _characterTargetPosX = _characterTouchStartedPosX + _h * joystick->handleRange / _carpan;
  // The target outlives the push: once the stick is back at zero the runner still eases to the
  // last target. Clamping the target, not the position, keeps that easing smooth at the track's
  // edge.
  _characterTargetPosX = Clamp(_characterTargetPosX, -swipeXClamp, swipeXClamp);
  // A frame of 0.02 s closes about 12% of the gap; the clamp stops a frame longer than about 0.16
  // s from overshooting.
  const float fraction = Clamp01(world().time().deltaTime() * 6.2f);
  moved.localPosition.x = Lerp(moved.localPosition.x, _characterTargetPosX, fraction);
}

void DragController::SetLookatPoint(SceneObject* target) {
  if (!target || !_lookatPoint) return;
  Transform& point = _lookatPoint->transform();
  point.SetPosition(Lerp(point.position(), target->transform().position(),
                         Clamp01(world().time().deltaTime() * 10.0f)));
}

// Turns the object to face away from the look-at point, since the direction runs from the point to
// the object. Dropping y keeps it upright, and the length test avoids normalizing a zero vector
// when the point is straight above or below.
void DragController::Looking() {
  if (!_gameManager || !_gameManager->_playerInput || !_lookatPoint) return;
  Vec3 away = transform().position() - _lookatPoint->transform().position();
  away.y = 0.0f;
  if (glm::length(away) <= 0.0f) return;
  const Quat wanted = LookRotation(glm::normalize(away));
  transform().SetRotation(
      Slerp(transform().rotation(), wanted, world().time().deltaTime() * 50.0f));
}

}  // namespace zarq
