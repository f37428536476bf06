#pragma once
// Steers its object with the on-screen joystick. On the runner alone (no swipe controller) the
// first push also starts the track and the joystick's x steers it sideways, as a swipe would.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class Input;
class Joystick;
class ZarqPlayerController;

class DragController : public Component {
 public:
  Ref<Joystick> joystick;
  float _h = 0.0f;
  float _v = 0.0f;
  float _magnitude = 0.0f;  // h² + v²
  Ref<SceneObject> _lookatPoint;
  Ref<SceneObject> myTransform;
  Ref<SceneObject> _mainCameraTransform;
  Ref<GameManager> _gameManager;
  Ref<ZarqPlayerController> _zarqPlayerController;

  // Sideways steering in drag mode: the handle's travel in pixels counts as a swipe's would.
  float _carpan = 98.0f;
  float swipeXClamp = 1.45f;
  float _characterTouchStartedPosX = 0.0f;
  float _characterTargetPosX = 0.0f;

  void OnStart() override { Init(); }
  void OnFrame() override;

  void Init();
  void TakeInput();
  void SetLookatPoint(SceneObject* target);
  void Looking();

  static void Describe(TypeBuilder<DragController>& type);

 private:
  void Steer(const Input* input);
};

}  // namespace zarq
