#pragma once
// A scene object: a named node of the hierarchy with a transform and components. Objects are
// made and owned by the World; parent and child links never own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zarq {

class Component;
class World;
struct TypeInfo;

class SceneObject : public Referable {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // The object's own shown flag; it is shown in the hierarchy when its ancestors are too.
  bool shown() const { return shown_; }
  bool shownInHierarchy() const { return shownInHierarchy_; }
  void SetShown(bool shown);

  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  // Room for `count` children, so that gaining them while the game plays allocates nothing.
  void ReserveChildren(std::size_t count) { children_.reserve(count); }
  SceneObject& root();
  // Re-parents under `parent` (nullptr: top level), keeping the world pose or the local one.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  bool IsChildOf(const SceneObject& ancestor) const;
  // A descendant by a path of names, "Body/Head"; nullptr when there is none.
  SceneObject* Find(std::string_view path) const;
  int siblingIndex() const;
  // The object's path of names from its root, for messages and the sim report.
  std::string path() const;

  // Marks the object's root to survive scene loads.
  void SurviveSceneLoads();
  bool survivesSceneLoads() const { return survives_; }
  // False for template originals and trees still being built: no hooks run there.
  bool live() const { return live_; }
  bool destroyPending() const { return destroyPending_; }

  template <class T>
  T& AddComponent();
  Component& AddComponent(const TypeInfo& type);
  // Attaches a component made elsewhere (a template's copy) as one of `type`.
  Component& AddComponent(std::unique_ptr<Component> made, const TypeInfo& type);
  template <class T>
  T* GetComponent() const;
  Component* GetComponent(const TypeInfo& type) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth-first from this object, in hierarchy order.
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether any of its components handles "trigger stays" (the physics service skips the
  // rest).
  bool hearsTriggerStays() const { return stayListeners_ > 0; }

 private:
  friend class World;
  Component& Attach(std::unique_ptr<Component> component);
  void RefreshShownInHierarchy();
  template <class Visit>
  void VisitTree(bool includeHidden, const Visit& visit) const;

  World* world_;
  // Next to the local pose, so that walking up a chain of poses reads one line an object.
  SceneObject* parent_ = nullptr;
  Transform transform_;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int stayListeners_ = 0;
  bool shown_ = true;
  bool shownInHierarchy_ = true;
  bool live_ = false;
  bool survives_ = false;
  bool destroyPending_ = false;
  bool doomed_ = false;
  bool tornDown_ = false;  // its tear-down is through: the World may free it
};

}  // namespace zarq

#include "engine/core/SceneObject.inl"
