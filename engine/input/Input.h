#pragma once
// Pointer, touches by finger id, keys and named axes. Events arrive between frames (from the
// window, or from the sim's script) and take effect at the start of the next frame, so
// "went down this frame" holds for exactly one frame. Screen pixels: origin bottom-left, y up.
//
// The pointer is the primary mouse button and its position; a touch-screen backend is to feed
// it the first finger as well as the touches, so that game code reading either steers alike.
// An axis reads its set value (SetAxis; 0 until set) plus:
//   "Horizontal"  the keys Right or D (+1) and Left or A (-1), and the on-screen sticks that
//                 drive the axes (Joystick.drivesAxes), the sum kept within -1..1
//   "Vertical"    the keys Up or W (+1) and Down or S (-1) and the sticks, the same way
//   "Mouse X"     the pointer's x movement this frame in pixels times kMouseAxisPerPixel
//   "Mouse Y"     the same for y
// Going down at a new place is a jump of the pointer, not movement.
// After the events take effect, Input sends the gesture events and the pointer-drag hooks
// (see Gestures.h).
//
// Taps reach the interface first: a press that the pointer catcher takes (one that lands on
// a control) is its own until it lifts, and the game sees none of it: no press, hold, move
// or release of the pointer, no touch of that finger.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Gestures.h"

namespace zarq {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// Takes presses that land on the interface. `source` is kPointerSource for the pointer, else
// the finger id of a touch.
class Joystick;

class PointerCatcher {
 public:
  static constexpr int kPointerSource = -1;
  virtual ~PointerCatcher() = default;
  // True when the press is the catcher's; its moves and release then come to it.
  virtual bool CatchPress(int source, Vec2 at) = 0;
  virtual void CaughtMove(int source, Vec2 at) = 0;
  virtual void CaughtRelease(int source, Vec2 at) = 0;
};

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

class Input : public Service {
 public:
  // Ten pixels of pointer travel make one unit of "Mouse X".
  static constexpr float kMouseAxisPerPixel = 0.1f;

  Input();

  // Queued events.
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void TouchEvent(int fingerId, TouchPhase phase, Vec2 position);
  void KeyEvent(std::string key, bool down);
  void SetAxis(std::string axis, float value);

  // This frame's state.
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerPressedThisFrame() const { return pressed_; }
  bool pointerHeld() const { return held_; }
  bool pointerReleasedThisFrame() const { return released_; }
  // Where the pointer last went down and came up.
  Vec2 pointerPressPosition() const { return pressedAt_; }
  Vec2 pointerReleasePosition() const { return releasedAt_; }
  // Pixels the pointer moved this frame.
  Vec2 pointerMovement() const { return movement_; }
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  bool KeyPressedThisFrame(std::string_view key) const;
  bool KeyHeld(std::string_view key) const;
  bool KeyReleasedThisFrame(std::string_view key) const;
  float Axis(std::string_view axis) const;

  // Gesture events and drag areas; see Gestures.h.
  void Subscribe(Component& listener, GestureHandlers handlers) {
    gestures_.Subscribe(listener, std::move(handlers));
  }
  void Unsubscribe(Component& listener) { gestures_.Unsubscribe(listener); }
  bool IsSubscribed(const Component& listener) const { return gestures_.IsSubscribed(listener); }
  void SetDragArea(SceneObject& object, ScreenRect area) { gestures_.SetDragArea(object, area); }
  void RemoveDragArea(SceneObject& object) { gestures_.RemoveDragArea(object); }
  SceneObject* dragged() const { return gestures_.dragged(); }

  // On-screen sticks whose values join "Horizontal" and "Vertical" while they are active.
  void AddAxisStick(Joystick& stick);
  void RemoveAxisStick(const Joystick& stick);

  // The interface that taps reach first; nullptr: every tap goes to the game.
  void SetPointerCatcher(PointerCatcher* catcher) { catcher_ = catcher; }

  void BeginFrame(World& world) override;
  void Forget(Component& component) override;

 private:
  struct Event {
    enum class Kind { PointerDown, PointerMove, PointerUp, Touch, Key, Axis };
    Kind kind = Kind::PointerDown;
    Vec2 position{0.0f};
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    std::string name;
    bool down = false;
    float value = 0.0f;
  };
  static Event MakeEvent(Event::Kind kind, Vec2 position);
  void Apply(const Event& event);
  bool Caught(const Event& event);
  float SetAxisValue(std::string_view axis) const;
  Vec2 SticksDirection() const;
  float KeyAxis(std::string_view positive, std::string_view positiveToo, std::string_view negative,
                std::string_view negativeToo) const;

  std::vector<Event> queued_;
  Vec2 pointer_{0.0f};
  bool pressed_ = false;
  bool held_ = false;
  bool released_ = false;
  Vec2 pressedAt_{0.0f};
  Vec2 releasedAt_{0.0f};
  Vec2 movement_{0.0f};
  std::vector<Touch> touches_;
  std::map<std::string, bool, std::less<>> keysHeld_;
  std::vector<std::string> keysPressed_;
  std::vector<std::string> keysReleased_;
  std::map<std::string, float, std::less<>> axes_;
  Gestures gestures_;
  PointerCatcher* catcher_ = nullptr;
  std::vector<Ref<Joystick>> axisSticks_;
  bool pointerCaught_ = false;
  std::vector<int> fingersCaught_;
};

}  // namespace zarq
