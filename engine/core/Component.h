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
  Component() = default;
  // Copies (template spawning) take the enabled flag; everything the World tracks starts anew.
  Component(const Component& other) : Referable(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const TypeInfo& type() const { return *type_; }
  template <class T>
  T* GetComponent() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActive() const { return active_; }
  // True while the World tears it down: no hook but "destroyed" reaches it any more.
  bool beingDestroyed() const { return doomed_; }
  // Its start hook has run.
  bool started() const { return started_; }
  // Its type entry is its own class's, not a base's: its hooks may be called by name.
  bool exactType() const { return exactType_; }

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
  bool enabled_ : 1 = true;
  bool active_ : 1 = false;
  bool created_ : 1 = false;
  bool started_ : 1 = false;
  bool startQueued_ : 1 = false;
  bool destroyPending_ : 1 = false;  // queued: it still runs until the end of the frame
  bool doomed_ : 1 = false;          // being torn down
  bool exactType_ : 1 = false;
};

}  // namespace zarq
