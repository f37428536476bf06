#pragma once
// The gesture layer of Input: touch down, held and up per finger, and the same for the
// primary mouse button, sent to subscribed components; and the pointer-drag hook.
//
// Input sends them in the input phase, right after the frame's events take effect: first the
// mouse's, then each finger's in the order the fingers came down; each event goes to the
// listeners in the order they subscribed. In the frame a finger (or the button) goes down it
// gets "down"; in every later frame while it stays down, "held" (moved or not); in the frame
// it lifts, "up" with its last position. A press and release within one frame still give
// "down" then "up". The Touch a handler receives has the phase of its event.
//
// A listener is a component with one set of handlers; subscribing again replaces them. Only
// active listeners hear anything, and a destroyed one is forgotten, so no handler ever runs on
// a component that is gone. A listener that subscribes while events are being sent hears from
// the next frame on; one that unsubscribes hears nothing more, even in the same frame.
//
// Dragging: an object declares the screen rectangle in which the pointer picks it. When the
// primary pointer goes down inside it (the area set last wins where areas overlap; objects
// not shown in the hierarchy are passed over), the object's active components get
// OnPointerDrag() in every later frame while the pointer stays down, moving or not, even if
// it leaves the rectangle.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zarq {

class Component;
class Input;
class SceneObject;
struct Touch;

// Pixels, origin bottom-left; both corners inside.
struct ScreenRect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

// Any of these may be left out: `{.touchDown = ..., .touchUp = ...}`.
struct GestureHandlers {
  std::function<void(Vec2 position)> mouseDown{};
  std::function<void(Vec2 position)> mouseHeld{};
  std::function<void(Vec2 position)> mouseUp{};
  std::function<void(const Touch& touch)> touchDown{};
  std::function<void(const Touch& touch)> touchHeld{};
  std::function<void(const Touch& touch)> touchUp{};
};

class Gestures {
 public:
  Gestures();
  void Subscribe(Component& listener, GestureHandlers handlers);
  void Unsubscribe(Component& listener);
  bool IsSubscribed(const Component& listener) const;

  void SetDragArea(SceneObject& object, ScreenRect area);
  void RemoveDragArea(SceneObject& object);
  // The object being dragged, if any.
  SceneObject* dragged() const { return dragged_.get(); }

  void Send(const Input& input);
  void Forget(Component& component);

 private:
  struct Listener {
    Ref<Component> owner;
    GestureHandlers handlers;
    bool subscribed = true;
  };
  struct DragArea {
    Ref<SceneObject> object;
    ScreenRect area;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  template <class Handler, class Event>
  static void Broadcast(const Listeners& listeners, Handler GestureHandlers::*handler,
                        const Event& event);
  void SendMouse(const Input& input, const Listeners& listeners);
  void SendTouches(const Input& input, const Listeners& listeners);
  void SendDrag(const Input& input);
  SceneObject* Pick(Vec2 position);

  Listeners listeners_;
  // This frame's list, and the drag's receivers: kept so that a steady frame allocates nothing.
  Listeners sending_;
  std::vector<Ref<Component>> receivers_;
  bool mouseDown_ = false;
  std::vector<int> fingersDown_;  // a few at most: a list, with room taken at the start
  std::vector<DragArea> dragAreas_;
  Ref<SceneObject> dragged_;
};

}  // namespace zarq
