/*
 * Translates one SDL event at a time into zero, one or two play events. Translate picks the case
 * by event type and leaves fingers and stick moves to their own helpers, while mouse positions are
 * first brought to drawable pixels. The fields remember what was last reported (button, pointer
 * finger, pause, both axes), so a repeated button, pause or axis state yields nothing. Events must
 * therefore reach the same mapper in the order they happened.
 */
#include "frontend/InputMapper.h"

#include <cmath>

namespace zarq {
namespace {

// Scales by drawable over window size and flips y, which SDL counts from the top. With an 800x600
// window on a 1600x1200 drawable, (100, 50) becomes (200, 1100). A window side of 0 scales by 1
// instead of dividing by zero.
Vec2 WindowToPixels(float x, float y, PixelSize window, PixelSize drawable) {
  const float sx = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1.0f;
  const float sy = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1.0f;
  return {x * sx, static_cast<float>(drawable.height) - y * sy};
}

PlayEvent AppEvent(const char* phase) {
  PlayEvent event;
  event.kind = PlayEvent::Kind::App;
  event.phase = phase;
  return event;
}

PlayEvent KeyEvent(const SDL_KeyboardEvent& key) {
  PlayEvent event;
  event.kind = PlayEvent::Kind::Key;
  // The key code follows the keyboard layout, so the name is that of the letter typed, not of the
  // key's place.
  event.name = SDL_GetKeyName(key.keysym.sym);
  event.down = key.state == SDL_PRESSED;
  return event;
}

PlayEvent AxisEvent(const char* name, float value) {
  PlayEvent event;
  event.kind = PlayEvent::Kind::Axis;
  event.name = name;
  event.value = value;
  return event;
}

const char* TouchPhase(Uint32 type) {
  if (type == SDL_FINGERDOWN) return "down";
  if (type == SDL_FINGERUP) return "up";
  return "move";
}

}  // namespace

float StickValue(Sint16 raw, bool flip) {
  float value = static_cast<float>(raw) / 32767.0f;
  // Sint16 goes down to -32768, which would come out just below -1.
  if (value < -1.0f) value = -1.0f;
  if (flip) value = -value;
  const float magnitude = std::fabs(value);
  if (magnitude < InputMapper::kStickDeadZone) return 0.0f;
  // Stretches the travel beyond the dead zone back to 0..1, so the value grows from 0 at the
  // zone's edge instead of jumping to 0.2. A magnitude of 0.6 gives 0.4 / 0.8 = 0.5.
  const float scaled =
      (magnitude - InputMapper::kStickDeadZone) / (1.0f - InputMapper::kStickDeadZone);
  return value < 0.0f ? -scaled : scaled;
}

std::vector<PlayEvent> InputMapper::Pointer(const std::string& phase, float x, float y) {
  PlayEvent pointer;
  pointer.kind = PlayEvent::Kind::Pointer;
  pointer.phase = phase;
  pointer.x = x;
  pointer.y = y;
  PlayEvent touch = pointer;
  touch.kind = PlayEvent::Kind::Touch;
  touch.fingerId = 0;
  // The order matters: Finger removes the last entry to keep the pointer alone.
  return {pointer, touch};
}

std::vector<PlayEvent> InputMapper::Finger(Uint32 type, const SDL_TouchFingerEvent& finger,
                                           PixelSize drawableSize) {
  PlayEvent touch;
  touch.kind = PlayEvent::Kind::Touch;
  touch.phase = TouchPhase(type);
  // Finger 0 is the mouse's; SDL's ids can be any number, the game's are small.
  touch.fingerId = static_cast<int>(finger.fingerId % 1000) + 1;
  touch.x = finger.x * static_cast<float>(drawableSize.width);
  touch.y = (1.0f - finger.y) * static_cast<float>(drawableSize.height);
  std::vector<PlayEvent> events;
  // The first finger down is the pointer too, as on a phone, until it lifts.
  if (type == SDL_FINGERDOWN && !mouseDown_ && !pointerFinger_) pointerFinger_ = finger.fingerId;
  if (pointerFinger_ && *pointerFinger_ == finger.fingerId) {
    events = Pointer(touch.phase, touch.x, touch.y);
    // Drops the touch made for finger 0; this finger's own touch, with its own id, is added below.
    events.pop_back();
    // Released only once its "up" is made. Another finger still down does not take over; the next
    // one to land does.
    if (type == SDL_FINGERUP) pointerFinger_.reset();
  }
  events.push_back(touch);
  return events;
}

std::vector<PlayEvent> InputMapper::Stick(int axis, Sint16 value) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    const float next = StickValue(value, false);
    // The whole dead zone reads as exactly 0, so a centred stick that jitters reports 0 once and
    // then stays silent.
    if (next == horizontal_) return {};
    horizontal_ = next;
    return {AxisEvent("Horizontal", next)};
  }
  if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    const float next = StickValue(value, true);
    if (next == vertical_) return {};
    vertical_ = next;
    return {AxisEvent("Vertical", next)};
  }
  return {};
}

std::vector<PlayEvent> InputMapper::Translate(const SDL_Event& event, PixelSize windowSize,
                                              PixelSize drawableSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive on their own; SDL's copies of them as mouse events would count twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return {};
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A second down, or an up whose down was never taken, changes nothing and is dropped.
      if (down == mouseDown_) return {};
      mouseDown_ = down;
      const Vec2 at = WindowToPixels(static_cast<float>(event.button.x),
                                     static_cast<float>(event.button.y), windowSize, drawableSize);
      return Pointer(down ? "down" : "up", at.x, at.y);
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
      const Vec2 at = WindowToPixels(static_cast<float>(event.motion.x),
                                     static_cast<float>(event.motion.y), windowSize, drawableSize);
      // The pointer's position matters only while the finger is down; hovering is no input
      // on a phone.
      if (!mouseDown_) return {};
      return Pointer("move", at.x, at.y);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return Finger(event.type, event.tfinger, drawableSize);
    case SDL_KEYDOWN:
      // A held key makes SDL send repeated downs; only the first is passed on.
      if (event.key.repeat) return {};
      return {KeyEvent(event.key)};
    case SDL_KEYUP:
      return {KeyEvent(event.key)};
    case SDL_CONTROLLERAXISMOTION:
      return Stick(event.caxis.axis, event.caxis.value);
    case SDL_WINDOWEVENT: {
      const Uint8 what = event.window.event;
      const bool away = what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED;
      const bool back = what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_RESTORED;
      // Minimising can bring both a focus loss and a minimise event; `paused_` lets one pause
      // through, and likewise one resume on the way back.
      if (away && !paused_) {
        paused_ = true;
        return {AppEvent("pause")};
      }
      if (back && paused_) {
        paused_ = false;
        return {AppEvent("resume")};
      }
      if (what == SDL_WINDOWEVENT_CLOSE) return {AppEvent("quit")};
      return {};
    }
    case SDL_QUIT:
      return {AppEvent("quit")};
    default:
      return {};
  }
}

}  // namespace zarq
