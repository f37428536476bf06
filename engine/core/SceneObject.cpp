/*
 * Keeps one node's parent and child links, shown flags and component list in step with each other.
 * A change is made on the object first; if the object is live the World is then told, while a
 * staged tree only refreshes its own flags. A live object without a parent is listed among the
 * World's roots, so code that needs siblings picks between that list and the parent's children.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace zarq {

SceneObject::SceneObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  if (live_)
    world_->UpdateShownInHierarchy(*this);
  else
    RefreshShownInHierarchy();
}

// Reads the parent's stored result instead of climbing the ancestors, so the parent must already
// be up to date; the recursion ensures this by going top down.
void SceneObject::RefreshShownInHierarchy() {
  shownInHierarchy_ = shown_ && (!parent_ || parent_->shownInHierarchy_);
  for (SceneObject* child : children_) child->RefreshShownInHierarchy();
}

SceneObject& SceneObject::root() {
  SceneObject* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
  if (newParent == parent_) return;
  // A cycle would make the parent walks in root() and IsChildOf() run for ever.
  assert((!newParent || (newParent != this && !newParent->IsChildOf(*this))) &&
         "an object cannot become a child of itself or of its own descendant");
  assert((!newParent || newParent->live_ == live_) &&
         "re-parent only within the scene, or only within a staged tree");
  // The world pose must be read before the links change, while it still follows from the old
  // parent.
  const Vec3 worldPosition = transform_.position();
  const Quat worldRotation = transform_.rotation();
  const Vec3 worldScale = transform_.lossyScale();

  auto& oldSiblings = parent_ ? parent_->children_ : world_->roots_;
  // A staged object without a parent is not in the root list, so there is nothing to erase.
  if (parent_ || live_) std::erase(oldSiblings, this);
  parent_ = newParent;
  transform_.Invalidate();
  if (parent_)
    parent_->children_.push_back(this);
  else if (live_)
    world_->roots_.push_back(this);

  if (keepWorldPose) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
    const Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3(1.0f);
    // World scale 6 under a parent scale of 2 gives local 3; a zero parent axis keeps the world
    // value, avoiding a division by zero.
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    transform_.localScale = {divide(worldScale.x, parentScale.x),
                             divide(worldScale.y, parentScale.y),
                             divide(worldScale.z, parentScale.z)};
  }
  if (live_)
    world_->UpdateShownInHierarchy(*this);
  else
    RefreshShownInHierarchy();
}

// "Body/Head" takes the child "Body", then "Head" below it. An empty path gives this object. The
// first child of a matching name is final: a later namesake is not tried if the rest fails.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (const SceneObject* child : current->children_)
      if (child->name == step) {
        next = child;
        break;
      }
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

int SceneObject::siblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  auto found = std::find(siblings.begin(), siblings.end(), this);
  return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

std::string SceneObject::path() const {
  return parent_ ? parent_->path() + "/" + name : name;
}

void SceneObject::SurviveSceneLoads() {
  root().survives_ = true;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
  assert(type.create && "this component type cannot be made by name (no default constructor)");
  std::unique_ptr<Component> component = type.create();
  component->type_ = &type;
  return Attach(std::move(component));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> made, const TypeInfo& type) {
  made->type_ = &type;
  return Attach(std::move(made));
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
  for (const auto& component : components_)
    if (type.isInstance(*component)) return component.get();
  return nullptr;
}

// Needs type_ set beforehand, as the hooks are read from it. The World hears last, when owner and
// list are complete.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  if (component->type_->hooks & kHookTriggerStays) ++stayListeners_;
  Component& attached = *component;
  components_.push_back(std::move(component));
  if (live_) world_->Attached(attached);
  return attached;
}

}  // namespace zarq
