#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

namespace zarq {
namespace {

using enum Component::Flag;

void CollectPreOrder(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (SceneObject* child : object.children()) CollectPreOrder(*child, out);
}

void CollectPostOrder(SceneObject& object, std::vector<SceneObject*>& out) {
  for (SceneObject* child : object.children()) CollectPostOrder(*child, out);
  out.push_back(&object);
}

template <class Hook>
void RunHooks(const std::vector<Component*>& list, Hook hook) {
  // By index: hooks may add components, which join the list but have not started yet.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (component->isActive() && !component->beingDestroyed()) hook(*component);
  }
}

// The same for the frame's own hooks, a run of components of one type at a time where the
// type can call its hook by name.
template <class Hook>
void RunHooks(const std::vector<Component*>& list, HookRun TypeInfo::*run, Hook hook) {
  for (std::size_t i = 0; i < list.size();) {
    Component* component = list[i];
    if (const HookRun byType = component->type().*run; byType && component->exactType()) {
      i = byType(list, i);
      continue;
    }
    if (component->isActive() && !component->beingDestroyed()) hook(*component);
    ++i;
  }
}

}  // namespace

World::World(std::uint64_t seed) : random_(seed), routines_(time_), calls_(time_, log_) {
  // What one frame usually destroys; a bigger tear-down grows it once.
  constexpr std::size_t kTearDownRoom = 64;
  TearDownRoom& room = NextTearDownRoom();
  room.roots.reserve(kTearDownRoom);
  room.components.reserve(kTearDownRoom);
  room.objects.reserve(kTearDownRoom);
  destroyQueue_.reserve(kTearDownRoom);
  componentDestroyQueue_.reserve(kTearDownRoom);
}

World::~World() {
  TearDownRoom& room = NextTearDownRoom();
  room.roots = roots_;
  TearDown(room);
  // Template originals and unfinished trees have had no hooks; they simply go.
  objects_.clear();
  services_.clear();
}

std::vector<const Service*> World::services() const {
  std::vector<const Service*> all;
  for (const auto& service : services_) all.push_back(service.get());
  return all;
}

SceneObject& World::MakeObject(std::string name, SceneObject* parent, bool live) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& made = *object;
  objects_.push_back(std::move(object));
  ReserveShownRoom();
  made.live_ = live;
  if (parent) {
    made.parent_ = parent;
    parent->children_.push_back(&made);
  } else if (live) {
    roots_.push_back(&made);
  }
  made.shownInHierarchy_ = !parent || parent->shownInHierarchy_;
  return made;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  assert((!parent || parent->live_) && "a live object's parent must be in the scene");
  return MakeObject(std::move(name), parent, true);
}

SceneObject& World::CreateStagedObject(std::string name, SceneObject* parent) {
  assert((!parent || !parent->live_) && "a staged object's parent must be staged too");
  return MakeObject(std::move(name), parent, false);
}

void World::GoLive(SceneObject& root, SceneObject* parent) {
  SceneObject* const roots[] = {&root};
  GoLive(roots, parent, [] {});
}

void World::LinkLive(std::span<SceneObject* const> roots, SceneObject* parent) {
  assert((!parent || parent->live_) && "a spawned tree goes under an object in the scene");
  for (SceneObject* root : roots) {
    assert(!root->live_ && !root->parent_ && "GoLive takes the roots of staged trees");
    root->parent_ = parent;
    root->transform_.Invalidate();
    if (parent)
      parent->children_.push_back(root);
    else
      roots_.push_back(root);
    EnlistTree(*root);
  }
}

// Top-down, so that components are enlisted in hierarchy order.
void World::EnlistTree(SceneObject& object) {
  object.live_ = true;
  object.shownInHierarchy_ = false;  // so that showing it sees the change
  for (const auto& component : object.components_) Enlist(*component);
  for (SceneObject* child : object.children_) EnlistTree(*child);
}

void World::ShowLinked(std::span<SceneObject* const> roots) {
  for (SceneObject* root : roots)
    if (root->live_ && !root->doomed_) UpdateShownInHierarchy(*root);
}

void World::Enlist(Component& component) {
  component.creationIndex_ = nextCreationIndex_++;
  if (!component.type_) component.type_ = &TypeOf<Component>();
  component.SetFlag(kExactType,
                    component.type_->cppType && typeid(component) == *component.type_->cppType);
  // A list that grows takes room for the waiting components too.
  const auto join = [&component](std::vector<Component*>& list, std::size_t waiting) {
    if (list.size() == list.capacity()) list.reserve(2 * list.size() + waiting + 1);
    list.push_back(&component);
  };
  join(allComponents_, waiting_.all);
  const unsigned hooks = component.type_->hooks;
  if (hooks & kHookFrame) join(frameHooks_, waiting_.frame);
  if (hooks & kHookPhysicsStep) join(physicsHooks_, waiting_.physicsStep);
  if (hooks & kHookAfterFrame) join(afterFrameHooks_, waiting_.afterFrame);
  ReserveStartRoom();
}

World::ComponentRoom World::RoomFor(const SceneObject& staged, std::size_t count) {
  ComponentRoom room;
  staged.VisitTree(true, [&](const SceneObject& object) {
    for (const auto& component : object.components()) {
      const unsigned hooks = component->type().hooks;
      room.all += count;
      if (hooks & kHookFrame) room.frame += count;
      if (hooks & kHookPhysicsStep) room.physicsStep += count;
      if (hooks & kHookAfterFrame) room.afterFrame += count;
    }
    return true;
  });
  return room;
}

void World::SetWaitingComponents(const ComponentRoom& waiting) {
  waiting_ = waiting;
  const auto keep = [](auto& list, std::size_t more) {
    if (list.capacity() < list.size() + more) list.reserve(list.size() + more);
  };
  keep(allComponents_, waiting.all);
  keep(frameHooks_, waiting.frame);
  keep(physicsHooks_, waiting.physicsStep);
  keep(afterFrameHooks_, waiting.afterFrame);
  ReserveStartRoom();
}

void World::ReserveStartRoom() {
  // Every component may wait to start at once: a stage first shown mid-run queues all of its
  // own. The room is taken as components are made, with the level; the list being run is left
  // alone while it runs (it is empty otherwise).
  const std::size_t room = allComponents_.size() + waiting_.all;
  if (startQueue_.capacity() < room) startQueue_.reserve(2 * room);
  if (startQueueRunning_.empty() && startQueueRunning_.capacity() < room)
    startQueueRunning_.reserve(2 * room);
}

void World::Attached(Component& component) {
  Enlist(component);
  if (!component.object_->shownInHierarchy_) return;
  component.SetFlag(kCreated, true);
  component.OnCreated();
  if (component.HasFlag(kEnabled) && component.object_->shownInHierarchy_ &&
      !component.HasFlag(kActive))
    Activate(component);
}

void World::Activate(Component& component) {
  component.SetFlag(kActive, true);
  component.OnEnabled();
  if (!component.HasFlag(kStarted)) QueueStart(component);
}

void World::Deactivate(Component& component) {
  component.SetFlag(kActive, false);
  component.OnDisabled();
}

void World::QueueStart(Component& component) {
  if (component.HasFlag(kStartQueued)) return;
  component.SetFlag(kStartQueued, true);
  startQueue_.push_back(&component);
}

void World::ComponentEnabledChanged(Component& component) {
  if (!component.object_->shownInHierarchy_ || component.HasFlag(kDoomed)) return;
  if (component.HasFlag(kEnabled) && !component.HasFlag(kActive))
    Activate(component);
  else if (!component.HasFlag(kEnabled) && component.HasFlag(kActive))
    Deactivate(component);
}

void World::ReserveShownRoom() {
  // The outermost lists can hold every object: a stage first shown mid-run finds its room
  // taken when its objects were made, with the level. Not while they are walked: a hook
  // that spawns would move them under the walk.
  if (shownDepth_ > 0) return;
  if (shownScratch_.size() < 2) shownScratch_.resize(2);
  for (int list = 0; list < 2; ++list)
    if (shownScratch_[list].capacity() < objects_.size())
      shownScratch_[list].reserve(2 * objects_.size());
}

void World::UpdateShownInHierarchy(SceneObject& subtree) {
  // First every flag, then the hooks, so that a hook sees the whole tree in its new state. A
  // hook may show or hide more: each depth of nesting has lists of its own, kept from call to
  // call, so that collecting a pick-up allocates nothing.
  const std::size_t depth = shownDepth_++;
  struct Unnest {
    std::size_t& depth;
    ~Unnest() { --depth; }
  } unnest{shownDepth_};
  while (shownScratch_.size() < 2 * (depth + 1)) shownScratch_.emplace_back();
  std::vector<SceneObject*>& tree = shownScratch_[2 * depth];
  std::vector<SceneObject*>& changed = shownScratch_[2 * depth + 1];
  tree.clear();
  changed.clear();
  CollectPreOrder(subtree, tree);
  for (SceneObject* object : tree) {
    const bool shown = object->shown_ && (!object->parent_ || object->parent_->shownInHierarchy_);
    if (shown != object->shownInHierarchy_) {
      object->shownInHierarchy_ = shown;
      changed.push_back(object);
    }
  }
  for (SceneObject* object : changed) {
    const bool shown = object->shownInHierarchy_;
    // By index: a hook may add components to the object.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (component.HasFlag(kDoomed) || object->shownInHierarchy_ != shown) continue;
      if (shown) {
        if (!component.HasFlag(kCreated)) {
          component.SetFlag(kCreated, true);
          component.OnCreated();
        }
        if (component.HasFlag(kEnabled) && !component.HasFlag(kActive) && object->shownInHierarchy_)
          Activate(component);
      } else {
        if (component.HasFlag(kActive)) Deactivate(component);
        routines_.StopAllOf(component);
      }
    }
  }
}

void World::Destroy(SceneObject& object) {
  if (!object.live_) {
    // Staged: nothing has run there, so it goes at once.
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    TearDownRoom& room = NextTearDownRoom();
    room.roots.push_back(&object);
    TearDown(room);
    return;
  }
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.push_back(Ref<SceneObject>(&object));
}

void World::Destroy(Component& component) {
  if (component.HasFlag(kDestroyPending)) return;
  if (!component.object_->live_) {
    TearDownRoom& room = NextTearDownRoom();
    room.components.push_back(&component);
    TearDown(room);
    return;
  }
  component.SetFlag(kDestroyPending, true);
  componentDestroyQueue_.push_back(Ref<Component>(&component));
}

void World::DestroyStaged(std::span<SceneObject* const> roots) {
  TearDownRoom& room = NextTearDownRoom();
  for (SceneObject* root : roots) {
    assert(!root->live_ && "DestroyStaged takes staged trees");
    if (root->parent_) std::erase(root->parent_->children_, root);
    root->parent_ = nullptr;
    room.roots.push_back(root);
  }
  TearDown(room);
}

void World::DestroySceneObjects() {
  TearDownRoom& room = NextTearDownRoom();
  for (SceneObject* root : roots_)
    if (!root->survives_) room.roots.push_back(root);
  TearDown(room);
}

void World::FlushDestruction() {
  // Hooks run here may destroy more; keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    TearDownRoom& room = NextTearDownRoom();
    for (const Ref<SceneObject>& object : destroyQueue_)
      if (object) room.roots.push_back(object.get());
    for (const Ref<Component>& component : componentDestroyQueue_)
      if (component) room.components.push_back(component.get());
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    TearDown(room);
  }
}

World::TearDownRoom& World::NextTearDownRoom() {
  while (tearDownRoom_.size() <= tearDownDepth_) tearDownRoom_.emplace_back();
  TearDownRoom& room = tearDownRoom_[tearDownDepth_];
  room.roots.clear();
  room.components.clear();
  room.objects.clear();
  return room;
}

void World::TearDown(TearDownRoom& room) {
  ++tearDownDepth_;
  struct Unnest {
    std::size_t& depth;
    ~Unnest() { --depth; }
  } unnest{tearDownDepth_};
  std::vector<SceneObject*>& doomedRoots = room.roots;
  std::vector<Component*>& doomedComponents = room.components;
  // A root inside another doomed tree goes with that tree. Marking them first keeps this
  // linear in the number of roots: each looks only at its own ancestors.
  for (SceneObject* root : doomedRoots) root->doomed_ = true;
  std::erase_if(doomedRoots, [](const SceneObject* root) {
    for (const SceneObject* ancestor = root->parent_; ancestor; ancestor = ancestor->parent_)
      if (ancestor->doomed_) return true;
    return false;
  });
  for (SceneObject* root : doomedRoots)
    if (root->live_ && root->shown_) {
      root->shown_ = false;
      UpdateShownInHierarchy(*root);
    }
  for (Component* component : doomedComponents)
    if (component->HasFlag(kActive)) Deactivate(*component);

  std::vector<SceneObject*>& objects = room.objects;
  for (SceneObject* root : doomedRoots) CollectPostOrder(*root, objects);
  for (SceneObject* object : objects) {
    object->doomed_ = true;
    for (const auto& component : object->components_) doomedComponents.push_back(component.get());
  }
  std::erase_if(doomedComponents, [](Component* component) {
    if (component->HasFlag(kDoomed)) return true;  // named twice: once is enough
    component->SetFlag(kDoomed, true);
    return false;
  });
  for (Component* component : doomedComponents) {
    routines_.StopAllOf(*component);
    calls_.CancelAll(*component);
    for (const auto& service : services_) service->Forget(*component);
    if (component->HasFlag(kCreated)) component->OnDestroyed();
  }

  auto doomed = [](const Component* component) { return component->HasFlag(kDoomed); };
  std::erase_if(frameHooks_, doomed);
  std::erase_if(physicsHooks_, doomed);
  std::erase_if(afterFrameHooks_, doomed);
  std::erase_if(allComponents_, doomed);
  std::erase_if(startQueue_, doomed);

  for (SceneObject* root : doomedRoots) {
    if (root->parent_)
      std::erase(root->parent_->children_, root);
    else
      std::erase(roots_, root);
    root->parent_ = nullptr;
  }
  for (Component* component : doomedComponents) {
    SceneObject& object = *component->object_;
    if (object.doomed_) continue;
    if (component->type_->hooks & kHookTriggerStays) --object.stayListeners_;
    std::erase_if(object.components_, [&](const auto& owned) { return owned.get() == component; });
  }
  // Only this tear-down's own: one nested in a hook of another must leave the other's objects
  // to it, as it still walks them.
  for (SceneObject* object : objects) object->tornDown_ = true;
  std::erase_if(objects_, [](const auto& object) { return object->tornDown_; });
}

void World::RunStarts() {
  // Components that become active during a start hook start in the same pass.
  while (!startQueue_.empty()) {
    startQueueRunning_.swap(startQueue_);
    for (Component* component : startQueueRunning_) {
      component->SetFlag(kStartQueued, false);
      if (component->HasFlag(kActive) && !component->HasFlag(kStarted) &&
          !component->HasFlag(kDoomed)) {
        component->SetFlag(kStarted, true);
        component->OnStart();
      }
    }
    startQueueRunning_.clear();
  }
  // Components made by the hooks that ran, or kept to come later, may want more room, which
  // the list just run could not take while it ran.
  ReserveStartRoom();
}

void World::Step(double realDelta) {
  const int steps = time_.BeginFrame(realDelta);
  for (const auto& service : services_) service->BeginFrame(*this);
  for (int i = 0; i < steps; ++i) {
    time_.BeginPhysicsStep();
    RunHooks(physicsHooks_, &TypeInfo::physicsStepRun, [](Component& c) {
      if (c.HasFlag(kStarted)) c.OnPhysicsStep();
    });
    for (const auto& service : services_) service->PhysicsStep(*this);
    routines_.ResumePhysicsWaiters();
    time_.EndPhysicsStep();
  }
  RunStarts();
  RunHooks(frameHooks_, &TypeInfo::frameRun, [](Component& c) {
    if (c.HasFlag(kStarted)) c.OnFrame();
  });
  routines_.ResumeFrameWaiters();
  calls_.RunDue();
  for (const auto& service : services_) service->Animate(*this);
  for (const auto& service : services_) service->Tween(*this);
  RunHooks(afterFrameHooks_, &TypeInfo::afterFrameRun, [](Component& c) {
    if (c.HasFlag(kStarted)) c.OnAfterFrame();
  });
  for (const auto& service : services_) service->Cameras(*this);
  for (const auto& service : services_) service->Draw(*this);
  FlushDestruction();
  for (const auto& service : services_) service->EndFrame(*this);
}

void World::SendAppPaused(bool paused) {
  RunHooks(allComponents_, [paused](Component& c) { c.OnAppPaused(paused); });
}

void World::SendAppQuits() {
  RunHooks(allComponents_, [](Component& c) { c.OnAppQuits(); });
}

namespace {
SceneObject* FindShownByName(SceneObject& object, std::string_view name) {
  if (!object.shownInHierarchy()) return nullptr;
  if (object.name == name) return &object;
  for (SceneObject* child : object.children())
    if (SceneObject* found = FindShownByName(*child, name)) return found;
  return nullptr;
}

template <class Visit>
void VisitShown(SceneObject& object, const Visit& visit) {
  if (!object.shownInHierarchy()) return;
  visit(object);
  for (SceneObject* child : object.children()) VisitShown(*child, visit);
}
}  // namespace

SceneObject* World::FindByName(std::string_view name) const {
  for (SceneObject* root : roots_)
    if (SceneObject* found = FindShownByName(*root, name)) return found;
  return nullptr;
}

SceneObject* World::FindByPath(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (SceneObject* root : roots_) {
    if (root->name != first) continue;
    if (slash == std::string_view::npos) return root;
    if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  for (SceneObject* root : roots_) {
    VisitShown(*root, [&](SceneObject& object) {
      if (!found && object.tag == tag) found = &object;
    });
    if (found) break;
  }
  return found;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (SceneObject* root : roots_)
    VisitShown(*root, [&](SceneObject& object) {
      if (object.tag == tag) found.push_back(&object);
    });
  return found;
}

}  // namespace zarq
