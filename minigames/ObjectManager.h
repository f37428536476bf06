#pragma once
// The loose items of each kind and level, in the order they disappear as the player stocks.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class ObjectManager : public Component {
 public:
  std::vector<Ref<SceneObject>> L1Object;
  std::vector<Ref<SceneObject>> L4Object;
  std::vector<Ref<SceneObject>> L2JeanObject;
  std::vector<Ref<SceneObject>> L2TshirtObject;
  std::vector<Ref<SceneObject>> L2ShoesObject;
  std::vector<Ref<SceneObject>> l3TshirtObject;
  std::vector<Ref<SceneObject>> l3BeltObject;
  std::vector<Ref<SceneObject>> l3GiftObject;
  std::vector<Ref<SceneObject>> l3HandBagObject;
  static void Describe(TypeBuilder<ObjectManager>& type);
};

}  // namespace zarq
