#pragma once
// A moment of a level that its designer wires without code: when the runner first enters the
// object's trigger volume, or when an animation event of the level calls Fire, it runs the
// stage event on its own object, then its bindings (operations of objects in the level), then
// its director calls (operations of the level director, which lives in the level scene and so
// cannot be named by a path of the level). The stage music, the storm, the finish line, a fall
// edge and a water edge are each one of these.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/ui/UIBinding.h"

namespace zarq {

class LevelEvent : public Component {
 public:
  bool onPlayer = true;  // fires when a collider tagged "Player" enters the object's trigger
  bool once = true;      // fires the first time only
  bool fired = false;
  std::vector<UIBinding> bindings;
  std::vector<std::string> directorCalls;  // GameManager operations without an argument

  void Fire();

  void OnTriggerEntered(Collider& other) override;
  static void Describe(TypeBuilder<LevelEvent>& type);
};

}  // namespace zarq
