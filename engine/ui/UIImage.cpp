/*
 * Names the image's settings for the type registry; the hit test reads blocksTaps, and a slider
 * writes fillAmount.
 */
#include "engine/ui/UIImage.h"

namespace zarq {

void UIImage::Describe(TypeBuilder<UIImage>& type) {
  type.Field("sprite", &UIImage::sprite)
      .Field("color", &UIImage::color)
      .Field("fillAmount", &UIImage::fillAmount)
      .Field("fillMethod", &UIImage::fillMethod)
      .Field("blocksTaps", &UIImage::blocksTaps);
}
ZARQ_REGISTER(UIImage);

}  // namespace zarq
