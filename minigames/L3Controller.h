#pragma once
// A level-specific controller of the mini-games, looked up by the level director.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class L3Controller : public Component {
 public:
  static void Describe(TypeBuilder<L3Controller>& type);
};

}  // namespace zarq
