#pragma once
// The hex points carried, shown in a text when the inventory first comes up.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class UIText;

class Inventory : public Component {
 public:
  Ref<UIText> hexPointText;
  int hexPointCount = 0;

  void OnStart() override;

  static void Describe(TypeBuilder<Inventory>& type);
};

}  // namespace zarq
