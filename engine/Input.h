#pragma once
// Pointer, touches by finger id, keys and named axes. Events arrive between frames (from the
// window, or from the sim's script) and take effect at the start of the next frame, so
// "went down this frame" holds for exactly one frame. Screen pixels: origin bottom-left, y up.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/World.h"

namespace zarq {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

class Input : public Service {
 public:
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
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  bool KeyPressedThisFrame(std::string_view key) const;
  bool KeyHeld(std::string_view key) const;
  bool KeyReleasedThisFrame(std::string_view key) const;
  float Axis(std::string_view axis) const;

  void BeginFrame(World& world) override;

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

  std::vector<Event> queued_;
  Vec2 pointer_{0.0f};
  bool pressed_ = false;
  bool held_ = false;
  bool released_ = false;
  std::vector<Touch> touches_;
  std::map<std::string, bool, std::less<>> keysHeld_;
  std::vector<std::string> keysPressed_;
  std::vector<std::string> keysReleased_;
  std::map<std::string, float, std::less<>> axes_;
};

}  // namespace zarq
