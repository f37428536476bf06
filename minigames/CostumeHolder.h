#pragma once
// Marks the object that holds a character's costume pieces.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class CostumeHolder : public Component {
 public:
  static void Describe(TypeBuilder<CostumeHolder>& type);
};

}  // namespace zarq
