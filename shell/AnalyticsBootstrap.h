#pragma once
// Starts the analytics service with the anonymous user id.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class AnalyticsBootstrap : public Component {
 public:
  void OnCreated() override;
  static void Describe(TypeBuilder<AnalyticsBootstrap>& type);
};

}  // namespace zarq
