#pragma once
// Turns the desktop's events into the game's input events, in the same terms the sim's
// scripts use, so that the program can feed both through one path and record what it fed.
//   mouse (left button)   finger 0: pointer down/move/up and touch 0 at the same place
//   touch screen          fingers by their id + 1 (0 is the mouse), scaled to the drawable;
//                         the first finger down is also the pointer
//   keys                  by SDL's key name ("Left", "A", "Escape", "Space"); Escape is the
//                         back key the game reads
//   controller stick      the axes "Horizontal" and "Vertical"
//   focus and minimising  application paused true/false; closing: quit
// Positions are drawable pixels, origin bottom-left, y up.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "frontend/Window.h"

namespace zarq {

struct PlayEvent {
  enum class Kind { Pointer, Touch, Key, Axis, App };
  Kind kind = Kind::Pointer;
  std::string phase;  // pointer, touch: down, move, up; app: pause, resume, quit
  int fingerId = 0;
  float x = 0.0f;
  float y = 0.0f;
  std::string name;  // key or axis
  bool down = false;
  float value = 0.0f;
};

class InputMapper {
 public:
  // Stick travel below this share of its range reads as centred.
  static constexpr float kStickDeadZone = 0.2f;

  // `windowSize` and `drawableSize` place mouse positions (given in window units) and touch
  // positions (given as 0..1 of the touch surface) on the drawable.
  std::vector<PlayEvent> Translate(const SDL_Event& event, PixelSize windowSize,
                                   PixelSize drawableSize);

 private:
  std::vector<PlayEvent> Pointer(const std::string& phase, float x, float y);
  std::vector<PlayEvent> Finger(Uint32 type, const SDL_TouchFingerEvent& finger,
                                PixelSize drawableSize);
  std::vector<PlayEvent> Stick(int axis, Sint16 value);

  bool mouseDown_ = false;
  std::optional<SDL_FingerID> pointerFinger_;
  bool paused_ = false;
  float horizontal_ = 0.0f;
  float vertical_ = 0.0f;
};

// The stick's raw value as -1..1 with the dead zone taken out; SDL's y grows downwards.
float StickValue(Sint16 raw, bool flip);

}  // namespace zarq
