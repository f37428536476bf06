#pragma once
// The World owns every scene object, runs the frame and holds the engine's services.
//
// One frame, in this order:
//   1. input (services' BeginFrame)
//   2. physics steps, as many as the scaled time has accumulated; each: physics-step hooks,
//      services' PhysicsStep (bodies move, trigger events), routines waiting for a step
//   3. pending start hooks, in the order the components became active
//   4. per-frame hooks
//   5. timed routines that are due, then delayed calls that are due
//   6. services' Animate (state changes, animation events), then Tween
//   7. after-frame hooks
//   8. services' Cameras, then Draw
//   9. end of frame: deferred destruction, then services' EndFrame (scene activation)
// Hooks of one kind run in creation order. When an object comes to be shown in the
// hierarchy, its tree is walked top-down and each component gets "when created" (once)
// followed by "each time enabled"; hiding walks the same way with "each time disabled".
// Destruction is deferred to the end of the frame: the tree is hidden, then every
// component gets "destroyed", children first, and references to them become empty.
#include <fmt/core.h>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace zarq {

class World;

// An engine service. Services that take part in the frame override its phases.
class Service {
 public:
  virtual ~Service() = default;
  virtual void BeginFrame(World&) {}
  virtual void PhysicsStep(World&) {}
  virtual void Animate(World&) {}
  virtual void Tween(World&) {}
  virtual void Cameras(World&) {}
  virtual void Draw(World&) {}
  virtual void EndFrame(World&) {}
  // A component is about to be destroyed: forget it.
  virtual void Forget(Component&) {}
  // Recorded services add what they recorded to the sim's report.
  virtual void AddToReport(nlohmann::ordered_json&) const {}
};

class World {
 public:
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& calls() { return calls_; }

  // Services, one of each type, taking part in the frame in the order they were added.
  template <class S, class... Args>
  S& AddService(Args&&... args);
  template <class S>
  S* FindService() const;
  template <class S>
  S& service() const;
  std::vector<const Service*> services() const;

  // A new object in the scene, shown, at top level or under `parent`.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // A new object outside the scene (a template original or a tree being built): no hook runs
  // until GoLive brings its tree into the scene.
  SceneObject& CreateStagedObject(std::string name, SceneObject* parent = nullptr);
  // Brings staged trees into the scene, under `parent` or at top level. `beforeHooks()` runs
  // once they are linked in and before any of their hooks (content resolves lookups there).
  void GoLive(SceneObject& root, SceneObject* parent = nullptr);
  template <class BeforeHooks>
  void GoLive(std::span<SceneObject* const> roots, SceneObject* parent,
              const BeforeHooks& beforeHooks);
  // What `count` more live copies of the staged tree would add to the lists of components.
  struct ComponentRoom {
    std::size_t all = 0, frame = 0, physicsStep = 0, afterFrame = 0;
  };
  static ComponentRoom RoomFor(const SceneObject& staged, std::size_t count);
  // So many components wait to come live (in kept copies waiting to be spawned): the lists
  // keep room for them on top of the live ones, whenever they grow, so that their coming
  // allocates nothing.
  void SetWaitingComponents(const ComponentRoom& waiting);
  // Deferred to the end of the frame; staged objects go at once.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Staged trees, all at once: cheaper than one by one.
  void DestroyStaged(std::span<SceneObject* const> roots);
  // Destroys every live object that does not survive scene loads, at once.
  void DestroySceneObjects();

  // Lookups in hierarchy order (top-level objects in order, each tree depth-first).
  template <class T>
  T* FindFirst() const;  // the first active one
  template <class T>
  std::vector<T*> FindAll(bool includeHidden = false) const;
  // FindAll's order without its list, `visit(T&)` for each: for lookups made every frame.
  template <class T, class Visit>
  void ForEach(bool includeHidden, const Visit& visit) const;
  SceneObject* FindByName(std::string_view name) const;  // shown objects only
  SceneObject* FindByPath(std::string_view path) const;  // "Root/Child", hidden ones too
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  const std::vector<SceneObject*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  // Runs one frame of `realDelta` seconds.
  void Step(double realDelta);
  // Application events, to every active component in creation order.
  void SendAppPaused(bool paused);
  void SendAppQuits();
  // The game asks to quit; the program ends after this frame and sends "quits" first.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class SceneObject;
  friend class Component;

  SceneObject& MakeObject(std::string name, SceneObject* parent, bool live);
  void LinkLive(std::span<SceneObject* const> roots, SceneObject* parent);
  void EnlistTree(SceneObject& object);
  void ShowLinked(std::span<SceneObject* const> roots);
  void Attached(Component& component);
  void ComponentEnabledChanged(Component& component);
  void UpdateShownInHierarchy(SceneObject& subtree);
  void ReserveShownRoom();
  void Activate(Component& component);
  void Deactivate(Component& component);
  void Enlist(Component& component);
  void QueueStart(Component& component);
  void ReserveStartRoom();
  void RunStarts();
  void FlushDestruction();
  // A tear-down's lists, one set a depth of nesting (a hook run there may destroy a staged
  // tree at once), kept from call to call so that destroying allocates nothing.
  struct TearDownRoom {
    std::vector<SceneObject*> roots;
    std::vector<Component*> components;
    std::vector<SceneObject*> objects;
  };
  TearDownRoom& NextTearDownRoom();
  // Destroys the roots' trees and the components listed in `room`.
  void TearDown(TearDownRoom& room);
  void Compact();

  Time time_;
  Random random_;
  Log log_;
  RoutineScheduler routines_;
  DelayedCalls calls_;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Component*> frameHooks_;
  std::vector<Component*> physicsHooks_;
  std::vector<Component*> afterFrameHooks_;
  std::vector<Component*> allComponents_;  // live components in creation order
  std::vector<Component*> startQueue_;
  std::vector<Component*> startQueueRunning_;
  // UpdateShownInHierarchy's lists, two a depth of nesting; a deque keeps them in place as it
  // grows.
  std::deque<std::vector<SceneObject*>> shownScratch_;
  std::size_t shownDepth_ = 0;
  std::deque<TearDownRoom> tearDownRoom_;
  std::size_t tearDownDepth_ = 0;
  std::vector<Ref<SceneObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  ComponentRoom waiting_;
  std::uint64_t nextCreationIndex_ = 1;
  bool needsCompaction_ = false;
  bool quitRequested_ = false;

  std::vector<std::unique_ptr<Service>> services_;
  std::unordered_map<std::type_index, Service*> servicesByType_;
};

template <class S, class... Args>
S& World::AddService(Args&&... args) {
  auto service = std::make_unique<S>(std::forward<Args>(args)...);
  S& added = *service;
  servicesByType_[typeid(S)] = service.get();
  services_.push_back(std::move(service));
  return added;
}

template <class S>
S* World::FindService() const {
  auto found = servicesByType_.find(typeid(S));
  return found == servicesByType_.end() ? nullptr : static_cast<S*>(found->second);
}

template <class S>
S& World::service() const {
  S* found = FindService<S>();
  if (!found) {
    fmt::print(stderr, "zarq: the service {} was never added to the World; add it at start-up\n",
               typeid(S).name());
    std::abort();
  }
  return *found;
}

template <class BeforeHooks>
void World::GoLive(std::span<SceneObject* const> roots, SceneObject* parent,
                   const BeforeHooks& beforeHooks) {
  LinkLive(roots, parent);
  beforeHooks();
  ShowLinked(roots);
}

template <class T>
T* World::FindFirst() const {
  // FindAll's order without its list: components look each other up when they start, and a
  // stage shown mid-run starts many.
  T* found = nullptr;
  for (SceneObject* root : roots_) {
    root->VisitTree(false, [&](const SceneObject& object) {
      if (found) return false;
      for (const auto& component : object.components())
        if (auto* match = dynamic_cast<T*>(component.get()); match && match->isActive()) {
          found = match;
          return false;
        }
      return true;
    });
    if (found) break;
  }
  return found;
}

template <class T, class Visit>
void World::ForEach(bool includeHidden, const Visit& visit) const {
  for (SceneObject* root : roots_)
    root->VisitTree(includeHidden, [&](const SceneObject& object) {
      for (const auto& component : object.components())
        if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
      return true;
    });
}

template <class T>
std::vector<T*> World::FindAll(bool includeHidden) const {
  std::vector<T*> found;
  for (SceneObject* root : roots_)
    for (T* match : root->GetComponentsInChildren<T>(includeHidden)) found.push_back(match);
  return found;
}

}  // namespace zarq
