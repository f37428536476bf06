#pragma once
// A trail piece's follow distance behind the piece ahead; stage events change it.
#include "engine/TypeRegistry.h"

namespace zarq {

class DollarChild : public Component {
 public:
  float offset = 0.0f;

  static void Describe(TypeBuilder<DollarChild>& type);
};

}  // namespace zarq
