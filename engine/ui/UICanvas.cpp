/*
 * Names the canvas's settings for the type registry, so that content can set them; UserInterface
 * reads them to scale, place and sort the widget trees.
 */
#include "engine/ui/UICanvas.h"

namespace zarq {

void UICanvas::Describe(TypeBuilder<UICanvas>& type) {
  type.Field("referenceResolution", &UICanvas::referenceResolution)
      .Field("match", &UICanvas::match)
      .Field("worldSpace", &UICanvas::worldSpace)
      .Field("worldSize", &UICanvas::worldSize)
      .Field("worldUnitsPerPixel", &UICanvas::worldUnitsPerPixel)
      .Field("sortOrder", &UICanvas::sortOrder);
}
ZARQ_REGISTER(UICanvas);

}  // namespace zarq
