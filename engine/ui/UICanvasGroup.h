#pragma once
// Fades and locks a subtree of widgets at once: `alpha` multiplies the look of everything
// below, `interactable` false locks every control below, `blocksTaps` false lets taps pass
// through the subtree as if it were not there.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class UICanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksTaps = true;
  static void Describe(TypeBuilder<UICanvasGroup>& type);
};

}  // namespace zarq
