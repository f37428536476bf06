#pragma once
// The leader of a trail of spawned dollar rolls: it grows the trail piece by piece under a
// holder object and can pull each piece toward the one ahead.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class SnakeFollow : public Component {
 public:
  std::vector<Ref<SceneObject>> bodyParts;  // front first
  int beginSize = 1;                        // counting the leader
  Ref<SceneObject> dollarHolder;
  bool canMove = false;
  float dis = 0.0f;
  Ref<SceneObject> curBodyPart;
  Ref<SceneObject> PrevBodyPart;

  void OnStart() override;
  void OnFrame() override;

  void AddBodyPart();
  void Move();
  void DetachBodyPart();

  static void Describe(TypeBuilder<SnakeFollow>& type);
};

}  // namespace zarq
