#pragma once
// Marks a jewel object of a costume with its colour.
#include "engine/content/TypeRegistry.h"
#include "minigames/JewelleryColor.h"

namespace zarq {

class JewelType : public Component {
 public:
  JewelleryColor color = JewelleryColor::Red;
  static void Describe(TypeBuilder<JewelType>& type);
};

}  // namespace zarq
