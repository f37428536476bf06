#pragma once
// Template members of SceneObject.
#include "engine/core/Component.h"

namespace zarq {

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  return found;
}

template <class Visit>
void SceneObject::VisitTree(bool includeHidden, const Visit& visit) const {
  if (!includeHidden && !shownInHierarchy_) return;
  if (!visit(*this)) return;
  for (const SceneObject* child : children_) child->VisitTree(includeHidden, visit);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeHidden) const {
  T* found = nullptr;
  VisitTree(includeHidden, [&](const SceneObject& object) {
    if (!found) found = object.GetComponent<T>();
    return !found;
  });
  return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeHidden) const {
  std::vector<T*> found;
  VisitTree(includeHidden, [&](const SceneObject& object) {
    for (const auto& component : object.components_)
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return true;
  });
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* object = this; object; object = object->parent_)
    if (T* match = object->GetComponent<T>()) return match;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace zarq
