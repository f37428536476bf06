#pragma once
// The base of every component. A component is *active* when it is enabled and its object is
// shown in the hierarchy. The World calls the hooks below; see World.h for their order.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace zarq {

class SceneObject;
class Transform;
class World;
struct TypeInfo;
class Collider;

class Component : public Referable {
 public:
  // What the World knows of a component, a bit each.
  enum Flag : std::uint8_t {
    kEnabled = 1u << 0,
    kActive = 1u << 1,
    kCreated = 1u << 2,
    kStarted = 1u << 3,
    kStartQueued = 1u << 4,
    kDestroyPending = 1u << 5,  // queued: it still runs until the end of the frame
    kDoomed = 1u << 6,          // being torn down
    kExactType = 1u << 7,
  };
  static constexpr std::uint8_t kByTypeMask = kActive | kStarted | kDoomed | kExactType;
  static constexpr std::uint8_t kByTypeReady = kActive | kStarted | kExactType;

  Component() = default;
  // Copies (template spawning) take the enabled flag; everything the World tracks starts anew.
  Component(const Component& other)
      : Referable(other), flags_(static_cast<std::uint8_t>(other.flags_ & kEnabled)) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const TypeInfo& type() const { return *type_; }
  template <class T>
  T* GetComponent() const;

  bool enabled() const { return HasFlag(kEnabled); }
  void SetEnabled(bool enabled);
  bool isActive() const { return HasFlag(kActive); }
  // True while the World tears it down: no hook but "destroyed" reaches it any more.
  bool beingDestroyed() const { return HasFlag(kDoomed); }
  // Its start hook has run.
  bool started() const { return HasFlag(kStarted); }
  // Its type entry is its own class's, not a base's: its hooks may be called by name.
  bool exactType() const { return HasFlag(kExactType); }
  // All a hook run needs to know at once: active, started, not being destroyed, and its hooks
  // callable by name.
  bool runsHooksByType() const { return (flags_ & kByTypeMask) == kByTypeReady; }

  // Hooks. Override what the component needs; the frame hooks of a type cost nothing
  // when it does not override them.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnAfterFrame() {}
  virtual void OnTriggerEntered(Collider&) {}
  virtual void OnTriggerStays(Collider&) {}
  virtual void OnTriggerLeft(Collider&) {}
  virtual void OnPointerDrag() {}
  virtual void OnAppPaused(bool) {}
  virtual void OnAppQuits() {}
  virtual void OnDestroyed() {}

  // Timed routines: started at once, stopped with the owner, its object hidden, or here.
  // Starting one while the object is hidden does nothing.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Delayed calls of this component's named operations, in game time.
  void CallLater(std::string_view operation, float delay);
  void CallRepeating(std::string_view operation, float delay, float interval);
  void CancelCall(std::string_view operation);
  void CancelAllCalls();
  bool IsCallPending(std::string_view operation) const;

 private:
  friend class World;
  friend class SceneObject;
  friend class RoutineScheduler;

  SceneObject* object_ = nullptr;
  std::uint64_t creationIndex_ = 0;
  // What the frame's hook runs read of every component comes last, next to the component's
  // own fields that its hook works on, so that most of the time both share one cache line;
  // the flags share a byte, which a hook run tests at once.
  const TypeInfo* type_ = nullptr;
  int routineCount_ = 0;
  std::uint8_t flags_ = kEnabled;

  bool HasFlag(Flag flag) const { return (flags_ & flag) != 0; }
  void SetFlag(Flag flag, bool on) {
    flags_ = static_cast<std::uint8_t>(on ? flags_ | flag : flags_ & ~flag);
  }
};

}  // namespace zarq
