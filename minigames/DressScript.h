#pragma once
// Marks a dress piece of a costume.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class DressScript : public Component {
 public:
  static void Describe(TypeBuilder<DressScript>& type);
};

}  // namespace zarq
