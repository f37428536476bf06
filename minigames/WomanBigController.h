#pragma once
// The beauty customer at the end of a beauty run.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class WomanBigController : public Component {
 public:
  static void Describe(TypeBuilder<WomanBigController>& type);
};

}  // namespace zarq
