/*
 * Names the layout settings for the type registry; UserInterface turns them into a rectangle,
 * parent first.
 */
#include "engine/ui/UIRect.h"

namespace zarq {

void UIRect::Describe(TypeBuilder<UIRect>& type) {
  type.Field("anchorMin", &UIRect::anchorMin)
      .Field("anchorMax", &UIRect::anchorMax)
      .Field("pivot", &UIRect::pivot)
      .Field("size", &UIRect::size)
      .Field("offset", &UIRect::offset);
}
ZARQ_REGISTER(UIRect);

}  // namespace zarq
