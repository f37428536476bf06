#pragma once
// Beside the fade animation: its events show the loading indicator and start the load.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class Black;

class BlackAnimatorEvent : public Component {
 public:
  Ref<Black> black;

  void ActivateLoadingIndicator();
  void DeActivateLoadingIndicator();
  void GoToScene();
  static void Describe(TypeBuilder<BlackAnimatorEvent>& type);
};

}  // namespace zarq
