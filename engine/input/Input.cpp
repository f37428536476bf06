/*
 * Queues events as they arrive and applies them in that order at the start of the next frame.
 * BeginFrame first clears what lasts one frame, then passes each event through Apply, which offers
 * it to the catcher before it may change the pointer, touches, keys or axes. Gestures are sent
 * last, so handlers see the state after the whole queue. The queries read that same state, and
 * Axis adds up set values, keys, sticks and pointer movement when asked.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/Joystick.h"

namespace zarq {

Input::Event Input::MakeEvent(Event::Kind kind, Vec2 position) {
  Event event;
  event.kind = kind;
  event.position = position;
  return event;
}

void Input::PointerDown(Vec2 position) {
  queued_.push_back(MakeEvent(Event::Kind::PointerDown, position));
}
void Input::PointerMove(Vec2 position) {
  queued_.push_back(MakeEvent(Event::Kind::PointerMove, position));
}
void Input::PointerUp(Vec2 position) {
  queued_.push_back(MakeEvent(Event::Kind::PointerUp, position));
}

// The catcher uses kPointerSource, -1, for the pointer, so a finger id must differ from it to be
// told apart.
void Input::TouchEvent(int fingerId, TouchPhase phase, Vec2 position) {
  Event event = MakeEvent(Event::Kind::Touch, position);
  event.fingerId = fingerId;
  event.phase = phase;
  queued_.push_back(event);
}

void Input::KeyEvent(std::string key, bool down) {
  Event event = MakeEvent(Event::Kind::Key, Vec2(0.0f));
  event.name = std::move(key);
  event.down = down;
  queued_.push_back(std::move(event));
}

void Input::SetAxis(std::string axis, float value) {
  Event event = MakeEvent(Event::Kind::Axis, Vec2(0.0f));
  event.name = std::move(axis);
  event.value = value;
  queued_.push_back(std::move(event));
}

void Input::BeginFrame(World&) {
  // Only one-frame state is reset. held_, keysHeld_, axes_ and the pointer's position carry over
  // until an event changes them.
  pressed_ = released_ = false;
  movement_ = Vec2(0.0f);
  keysPressed_.clear();
  keysReleased_.clear();
  // Touches that ended last frame are gone; the others stand still until they move.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0.0f);
  }
  for (const Event& event : queued_) Apply(event);
  // Emptied before the gestures are sent: an event queued by a gesture handler then waits for the
  // next frame instead of being wiped.
  queued_.clear();
  gestures_.Send(*this);
}

// Returns true when the event belongs to the catcher and must leave the game's state alone. The
// choice is made at the press; pointerCaught_ and fingersCaught_ remember it for the moves and the
// release.
bool Input::Caught(const Event& event) {
  if (!catcher_) return false;
  if (event.kind == Event::Kind::PointerDown) {
    pointerCaught_ = catcher_->CatchPress(PointerCatcher::kPointerSource, event.position);
    return pointerCaught_;
  }
  if (event.kind == Event::Kind::PointerMove || event.kind == Event::Kind::PointerUp) {
    // Without a caught press the move or release is the game's, so a pointer moving with no button
    // down still updates its position.
    if (!pointerCaught_) return false;
    if (event.kind == Event::Kind::PointerMove) {
      catcher_->CaughtMove(PointerCatcher::kPointerSource, event.position);
    } else {
      pointerCaught_ = false;
      catcher_->CaughtRelease(PointerCatcher::kPointerSource, event.position);
    }
    return true;
  }
  // Keys and axes are not offered to the catcher.
  if (event.kind != Event::Kind::Touch) return false;
  auto caught = std::find(fingersCaught_.begin(), fingersCaught_.end(), event.fingerId);
  if (event.phase == TouchPhase::Began) {
    // A finger the game already follows stays the game's.
    if (caught != fingersCaught_.end() || FindTouch(event.fingerId)) return false;
    if (!catcher_->CatchPress(event.fingerId, event.position)) return false;
    fingersCaught_.push_back(event.fingerId);
    return true;
  }
  // The press of this finger was not taken, so the rest of its touch goes to the game too.
  if (caught == fingersCaught_.end()) return false;
  if (event.phase == TouchPhase::Ended) {
    fingersCaught_.erase(caught);
    catcher_->CaughtRelease(event.fingerId, event.position);
  } else {
    catcher_->CaughtMove(event.fingerId, event.position);
  }
  return true;
}

void Input::Apply(const Event& event) {
  if (Caught(event)) return;
  switch (event.kind) {
    case Event::Kind::PointerDown:
      pointer_ = pressedAt_ = event.position;
      // A press and release in one frame leave pressed_ and released_ true and held_ false, which
      // is how Gestures recognises a click that short.
      pressed_ = held_ = true;
      break;
    case Event::Kind::PointerMove:
      // Steps add up over the frame and must be taken before pointer_ is overwritten: from x 100
      // to 104 to 110 gives 4 + 6 = 10.
      movement_ += event.position - pointer_;
      pointer_ = event.position;
      break;
    case Event::Kind::PointerUp:
      // The lift may come at a new place with no move before it; that last step counts as movement
      // as well.
      movement_ += event.position - pointer_;
      pointer_ = releasedAt_ = event.position;
      held_ = false;
      released_ = true;
      break;
    case Event::Kind::Touch: {
      auto found = std::find_if(touches_.begin(), touches_.end(),
                                [&](const Touch& t) { return t.fingerId == event.fingerId; });
      if (found == touches_.end()) {
        if (event.phase != TouchPhase::Began) break;  // a finger we never saw come down
        // A new touch keeps its defaults: phase Began and no movement yet.
        Touch touch;
        touch.fingerId = event.fingerId;
        touch.position = event.position;
        touches_.push_back(touch);
        break;
      }
      // Several moves in one frame are summed, so the old position is needed here before the next
      // line replaces it.
      found->deltaPosition += event.position - found->position;
      found->position = event.position;
      // A finger that came down this frame stays "began" even if it also moved.
      if (found->phase != TouchPhase::Began || event.phase == TouchPhase::Ended)
        found->phase = event.phase;
      break;
    }
    case Event::Kind::Key:
      // Compared with the state before this event, so a repeated down of a held key is not a new
      // press. keysHeld_ must therefore be updated last. A key tapped within one frame lands in
      // both lists and ends up not held.
      if (event.down && !KeyHeld(event.name)) keysPressed_.push_back(event.name);
      if (!event.down && KeyHeld(event.name)) keysReleased_.push_back(event.name);
      keysHeld_[event.name] = event.down;
      break;
    case Event::Kind::Axis:
      axes_[event.name] = event.value;
      break;
  }
}

// The pointer leads into touches_, so it must not be kept past the frame: the next BeginFrame may
// erase or move entries. A touch that ended this frame is still found.
const Touch* Input::FindTouch(int fingerId) const {
  auto found = std::find_if(touches_.begin(), touches_.end(),
                            [&](const Touch& t) { return t.fingerId == fingerId; });
  return found == touches_.end() ? nullptr : &*found;
}

bool Input::KeyPressedThisFrame(std::string_view key) const {
  return std::find(keysPressed_.begin(), keysPressed_.end(), key) != keysPressed_.end();
}

// A key that has had no event reads as up. The map's std::less<> lets it be searched by
// string_view without building a string.
bool Input::KeyHeld(std::string_view key) const {
  auto found = keysHeld_.find(key);
  return found != keysHeld_.end() && found->second;
}

bool Input::KeyReleasedThisFrame(std::string_view key) const {
  return std::find(keysReleased_.begin(), keysReleased_.end(), key) != keysReleased_.end();
}

// Reads what SetAxis stored, without the keys, sticks or movement that Axis adds; 0 when nothing
// was set.
float Input::SetAxisValue(std::string_view axis) const {
  auto found = axes_.find(axis);
  return found == axes_.end() ? 0.0f : found->second;
}

float Input::KeyAxis(std::string_view positive, std::string_view positiveToo,
                     std::string_view negative, std::string_view negativeToo) const {
  // Two keys for the same side count once: Right and D together give 1, not 2. With A held as well
  // the result is 1 - 1 = 0.
  const float up = KeyHeld(positive) || KeyHeld(positiveToo) ? 1.0f : 0.0f;
  const float down = KeyHeld(negative) || KeyHeld(negativeToo) ? 1.0f : 0.0f;
  return up - down;
}

// Room for the on-screen sticks of a level: one shown mid-run allocates nothing. The same for
// the fingers, the frame's events and keys, and the entries of the named axes and of the keys
// that steer them: their first use mid-level finds them there (an absent one reads 0 or up, as
// these do).
Input::Input() {
  constexpr std::size_t kStickRoom = 4;
  constexpr std::size_t kFingers = 10;
  constexpr std::size_t kEventRoom = 64;
  axisSticks_.reserve(kStickRoom);
  touches_.reserve(kFingers);
  fingersCaught_.reserve(kFingers);
  queued_.reserve(kEventRoom);
  keysPressed_.reserve(kFingers);
  keysReleased_.reserve(kFingers);
  // These names must be spelled as in Axis, or the first event for a key or axis would insert a
  // new entry after all.
  for (const char* axis : {"Horizontal", "Vertical"}) axes_.emplace(axis, 0.0f);
  for (const char* key : {"Right", "D", "Left", "A", "Up", "W", "Down", "S"})
    keysHeld_.emplace(key, false);
}

void Input::AddAxisStick(Joystick& stick) {
  // A stick added twice would have its direction counted twice in SticksDirection.
  for (const Ref<Joystick>& known : axisSticks_)
    if (known.get() == &stick) return;
  axisSticks_.emplace_back(&stick);
}

void Input::RemoveAxisStick(const Joystick& stick) {
  std::erase_if(axisSticks_, [&](const Ref<Joystick>& known) { return known.get() == &stick; });
}

void Input::Forget(Component& component) {
  gestures_.Forget(component);
  // The cast gives null for a component that is not a stick, which then has nothing more to drop
  // here.
  if (auto* stick = dynamic_cast<Joystick*>(&component)) RemoveAxisStick(*stick);
}

// The sum is not limited here, so two sticks pushed the same way can pass 1; Axis clamps the
// total. A stick that is gone reads as null and is skipped.
Vec2 Input::SticksDirection() const {
  Vec2 sum{0.0f};
  for (const Ref<Joystick>& stick : axisSticks_)
    if (stick) sum += stick->Direction();
  return sum;
}

float Input::Axis(std::string_view axis) const {
  // Clamped after adding, so opposite inputs weaken each other: Right held with a stick at -0.25
  // gives 0.75, while a set value of 0.5 plus Right gives 1.5, cut to 1.
  if (axis == "Horizontal")
    return Clamp(SetAxisValue(axis) + KeyAxis("Right", "D", "Left", "A") + SticksDirection().x,
                 -1.0f, 1.0f);
  if (axis == "Vertical")
    return Clamp(SetAxisValue(axis) + KeyAxis("Up", "W", "Down", "S") + SticksDirection().y, -1.0f,
                 1.0f);
  // Not clamped, as movement has no fixed range: 30 pixels to the right in one frame add 30 * 0.1
  // = 3.
  if (axis == "Mouse X") return SetAxisValue(axis) + movement_.x * kMouseAxisPerPixel;
  if (axis == "Mouse Y") return SetAxisValue(axis) + movement_.y * kMouseAxisPerPixel;
  return SetAxisValue(axis);
}

}  // namespace zarq
