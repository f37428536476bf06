#pragma once
// The player character on its spline: set-up, running, carried stack, endings.
#include "engine/TypeRegistry.h"

namespace zarq {

class ZarqPlayerController : public Component {
 public:
  void Setup();
  static void Describe(TypeBuilder<ZarqPlayerController>& type);
};

}  // namespace zarq
