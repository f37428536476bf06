#pragma once
// The smooth follow camera of the final views.
#include "engine/TypeRegistry.h"

namespace zarq {

class CameraSmoothFollowZarq : public Component {
 public:
  static void Describe(TypeBuilder<CameraSmoothFollowZarq>& type);
};

}  // namespace zarq
