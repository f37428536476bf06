#pragma once
// Marks a trail piece as taking part in the queue.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class IsActive : public Component {
 public:
  bool isActive = true;

  void OnCreated() override { isActive = true; }
  void OnStart() override { isActive = true; }

  static void Describe(TypeBuilder<IsActive>& type);
};

}  // namespace zarq
