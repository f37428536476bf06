/*
 * Names the text's settings for the type registry, so that content can set them.
 */
#include "engine/ui/UIText.h"

namespace zarq {

void UIText::Describe(TypeBuilder<UIText>& type) {
  type.Field("text", &UIText::text)
      .Field("color", &UIText::color)
      .Field("fontSize", &UIText::fontSize)
      .Field("alignment", &UIText::alignment);
}
ZARQ_REGISTER(UIText);

}  // namespace zarq
