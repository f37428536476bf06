/*
 * Turns the frame's pointer and touch state into down, held and up calls on subscribed components,
 * then drives the drag hook. Send is the entry point: it drops dead listeners, copies the list,
 * and runs the mouse, the touches and the drag in that order. mouseDown_ and fingersDown_ remember
 * which downs have been told, so that an up is matched to a down that listeners heard. The live
 * list and the frame's copy share their entries, which is why clearing an entry's subscribed flag
 * silences it in both.
 */
#include "engine/input/Gestures.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace zarq {

Gestures::Gestures() {
  // Ten fingers, and the components of a dragged object: a touch or a drag allocates nothing.
  constexpr std::size_t kFingers = 10;
  // Both counts are room, not limits: past them the vectors simply grow.
  constexpr std::size_t kReceivers = 16;
  fingersDown_.reserve(kFingers);
  receivers_.reserve(kReceivers);
}

void Gestures::Subscribe(Component& listener, GestureHandlers handlers) {
  auto made = std::make_shared<Listener>();
  made->owner = Ref<Component>(listener);
  made->handlers = std::move(handlers);
  auto same = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const auto& entry) { return entry->owner == &listener; });
  if (same == listeners_.end()) {
    listeners_.push_back(std::move(made));
    // The frame's copy takes its room here, as listeners come with the level; not while it
    // is being sent.
    if (sending_.empty()) sending_.reserve(listeners_.capacity());
  } else {
    // The old entry may sit in a frame's list that is being sent: it must fall silent there.
    (*same)->subscribed = false;
    *same = std::move(made);
  }
}

void Gestures::Unsubscribe(Component& listener) {
  // The flag is cleared before the entry goes because the frame's copy may still hold it, and
  // Broadcast would otherwise go on calling it.
  std::erase_if(listeners_, [&](const auto& entry) {
    if (entry->owner != &listener) return false;
    entry->subscribed = false;
    return true;
  });
}

bool Gestures::IsSubscribed(const Component& listener) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const auto& entry) { return entry->owner.get() == &listener; });
}

void Gestures::Forget(Component& component) {
  Unsubscribe(component);
}

void Gestures::SetDragArea(SceneObject& object, ScreenRect area) {
  // Removing first keeps one area per object and puts the new one at the back, where Pick looks
  // first: setting an area again raises it above the others.
  RemoveDragArea(object);
  dragAreas_.push_back({Ref<SceneObject>(object), area});
}

void Gestures::RemoveDragArea(SceneObject& object) {
  std::erase_if(dragAreas_, [&](const DragArea& entry) { return entry.object == &object; });
}

// Calls `handler` of each listener still subscribed and active, in subscription order.
template <class Handler, class Event>
void Gestures::Broadcast(const Listeners& listeners, Handler GestureHandlers::*handler,
                         const Event& event) {
  for (const auto& listener : listeners) {
    Component* owner = listener->owner.get();
    // Tested right before the call, since the handler of an earlier listener may have
    // unsubscribed, deactivated or destroyed this one.
    if (!listener->subscribed || !owner || !owner->isActive() || owner->beingDestroyed()) continue;
    // A handler that was left out is an empty function and is skipped. The list passed in shares
    // ownership of the entry, so the handler outlives its own call even if it resubscribes its
    // component.
    if (const Handler& call = listener->handlers.*handler) call(event);
  }
}

namespace {

Touch InPhase(Touch touch, TouchPhase phase) {
  touch.phase = phase;
  return touch;
}

}  // namespace

void Gestures::Send(const Input& input) {
  std::erase_if(listeners_, [](const auto& entry) { return !entry->owner; });
  // Handlers may subscribe and unsubscribe: this frame's events go to the list as it is now.
  sending_ = listeners_;
  SendMouse(input, sending_);
  SendTouches(input, sending_);
  // Lets go of replaced and removed entries but keeps the room for the next frame.
  sending_.clear();
  SendDrag(input);
}

void Gestures::SendMouse(const Input& input, const Listeners& listeners) {
  // The release of a press told in an earlier frame goes first. Held, then lifted and pressed
  // again within one frame, thus gives up, then down, and the button counts as down.
  if (input.pointerReleasedThisFrame() && mouseDown_) {
    mouseDown_ = false;
    Broadcast(listeners, &GestureHandlers::mouseUp, input.pointerReleasePosition());
  }
  if (input.pointerPressedThisFrame()) {
    mouseDown_ = true;
    Broadcast(listeners, &GestureHandlers::mouseDown, input.pointerPressPosition());
    // Pressed but no longer held means that the release came in the same frame. The block above
    // skipped it if mouseDown_ was still false, so the up is sent here.
    if (!input.pointerHeld()) {
      mouseDown_ = false;
      Broadcast(listeners, &GestureHandlers::mouseUp, input.pointerReleasePosition());
    }
  } else if (input.pointerHeld() && mouseDown_) {
    Broadcast(listeners, &GestureHandlers::mouseHeld, input.pointerPosition());
  }
}

void Gestures::SendTouches(const Input& input, const Listeners& listeners) {
  for (const Touch& touch : input.touches()) {
    // Whether listeners have been told that this finger is down, which the touch's own phase can't
    // say.
    const bool wasDown =
        std::find(fingersDown_.begin(), fingersDown_.end(), touch.fingerId) != fingersDown_.end();
    switch (touch.phase) {
      case TouchPhase::Began:
        // Lifted and put down again between two frames.
        if (wasDown)
          Broadcast(listeners, &GestureHandlers::touchUp, InPhase(touch, TouchPhase::Ended));
        if (!wasDown) fingersDown_.push_back(touch.fingerId);
        Broadcast(listeners, &GestureHandlers::touchDown, touch);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (wasDown) {
          Broadcast(listeners, &GestureHandlers::touchHeld, touch);
        } else {
          fingersDown_.push_back(touch.fingerId);
          Broadcast(listeners, &GestureHandlers::touchDown, InPhase(touch, TouchPhase::Began));
        }
        break;
      case TouchPhase::Ended:
        // A tap that starts and ends between two frames arrives here as Ended alone, so the
        // missing down is sent first.
        if (!wasDown)
          Broadcast(listeners, &GestureHandlers::touchDown, InPhase(touch, TouchPhase::Began));
        std::erase(fingersDown_, touch.fingerId);
        Broadcast(listeners, &GestureHandlers::touchUp, touch);
        break;
    }
  }
  // A finger that left the touches without an Ended is dropped with no touchUp. If its id stayed,
  // its next Began would be taken for a lift and a new press.
  std::erase_if(fingersDown_, [&](int finger) {
    return std::none_of(input.touches().begin(), input.touches().end(),
                        [finger](const Touch& touch) { return touch.fingerId == finger; });
  });
}

SceneObject* Gestures::Pick(Vec2 position) {
  // Entries of destroyed objects go first, as the loop below uses each object without a null test.
  std::erase_if(dragAreas_, [](const DragArea& entry) { return !entry.object; });
  for (auto entry = dragAreas_.rbegin(); entry != dragAreas_.rend(); ++entry)
    if (entry->object->shownInHierarchy() && entry->area.Contains(position))
      return entry->object.get();
  return nullptr;
}

void Gestures::SendDrag(const Input& input) {
  if (input.pointerPressedThisFrame()) {
    // The press frame only picks; the hooks start with the next frame. A press already released
    // picks nothing.
    dragged_ = input.pointerHeld() ? Ref<SceneObject>(Pick(input.pointerPressPosition())) : nullptr;
    return;
  }
  if (!input.pointerHeld()) {
    dragged_.Reset();
    return;
  }
  SceneObject* object = dragged_.get();
  if (!object) return;
  // A drag hook may add or destroy components of its object.
  receivers_.clear();
  for (const auto& component : object->components()) receivers_.emplace_back(component.get());
  // The list is a copy, so hooks may change the object's components while it is walked. A receiver
  // destroyed by an earlier hook reads null here, and a component added by a hook waits for the
  // next frame.
  for (const Ref<Component>& receiver : receivers_)
    if (Component* component = receiver.get(); component && component->isActive())
      component->OnPointerDrag();
  receivers_.clear();
}

}  // namespace zarq
