#pragma once
// Marks a beauty run's item or obstacle: the final one ends the run when the `Last` volume
// reaches it.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class IsFinal : public Component {
 public:
  bool isFinal = false;
  static void Describe(TypeBuilder<IsFinal>& type);
};

}  // namespace zarq
