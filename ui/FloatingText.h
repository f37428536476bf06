#pragma once
// A short-lived animated text: it destroys its object once its animation has played.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UIText.h"

namespace zarq {

class FloatingText : public Component {
 public:
  Ref<Animator> animator;
  Ref<UIText> damageText;

  void OnEnabled() override;
  void SetText(std::string text);
  static void Describe(TypeBuilder<FloatingText>& type);

 private:
  Routine DestroyAfterIE(float seconds);
};

}  // namespace zarq
