#pragma once
// The offline notice: it hides itself while the device is online.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class InternetCheck : public Component {
 public:
  void OnFrame() override;
  static void Describe(TypeBuilder<InternetCheck>& type);
};

}  // namespace zarq
