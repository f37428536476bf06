/*
 * Names the group's settings for the type registry; UserInterface applies them while walking up
 * from a widget.
 */
#include "engine/ui/UICanvasGroup.h"

namespace zarq {

void UICanvasGroup::Describe(TypeBuilder<UICanvasGroup>& type) {
  type.Field("alpha", &UICanvasGroup::alpha)
      .Field("interactable", &UICanvasGroup::interactable)
      .Field("blocksTaps", &UICanvasGroup::blocksTaps);
}
ZARQ_REGISTER(UICanvasGroup);

}  // namespace zarq
