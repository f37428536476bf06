/*
 * Turns the object tree into screen rectangles. ForEachWidget starts at the world's roots, Walk
 * goes down from each and hands the visitor the shown objects that carry an active image or text,
 * and PlaceWidget works out the rectangle at that moment. Nothing is kept between calls, so a
 * resized drawable takes effect at the next walk.
 */
#include "frontend/WidgetLayout.h"

#include <algorithm>

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace zarq {
namespace {

bool HasWidget(const SceneObject& object) {
  const UIImage* image = object.GetComponent<UIImage>();
  const UIText* text = object.GetComponent<UIText>();
  return (image && image->isActive()) || (text && text->isActive());
}

void Walk(const SceneObject& object, PixelSize drawable,
          const std::function<void(const SceneObject&, const WidgetRect&)>& visit) {
  // A hidden object ends the walk here, so its children go unvisited too; a shown one without a
  // widget still passes the walk on.
  if (!object.shownInHierarchy()) return;
  if (HasWidget(object)) visit(object, PlaceWidget(object, drawable));
  for (const SceneObject* child : object.children()) Walk(*child, drawable, visit);
}

}  // namespace

// The smaller ratio wins, so the whole reference area fits: 1080 x 960 gives min(1, 0.5) = 0.5.
float CanvasScale(PixelSize drawable) {
  return std::min(static_cast<float>(drawable.width) / kReferenceWidth,
                  static_cast<float>(drawable.height) / kReferenceHeight);
}

WidgetRect PlaceWidget(const SceneObject& object, PixelSize drawable) {
  const float scale = CanvasScale(drawable);
  WidgetRect rect;
  rect.fontPixels = 64.0f * scale;
  const UIImage* image = object.GetComponent<UIImage>();
  if (image && image->sprite.empty()) {
    rect.max = Vec2(static_cast<float>(drawable.width), static_cast<float>(drawable.height));
    return rect;
  }
  const Vec3 local = object.transform().localPosition;
  const Vec2 centre =
      Vec2(static_cast<float>(drawable.width), static_cast<float>(drawable.height)) * 0.5f +
      Vec2(local.x, local.y) * scale;
  // At scale 0.5 on 1080 x 960, local (100, 200) puts the centre at (590, 580) and the box from
  // (410, 480) to (770, 680).
  const Vec2 half = Vec2(360.0f, 200.0f) * scale;
  rect.min = centre - half;
  rect.max = centre + half;
  return rect;
}

void ForEachWidget(const World& world, PixelSize drawable,
                   const std::function<void(const SceneObject&, const WidgetRect&)>& visit) {
  for (const SceneObject* root : world.roots()) Walk(*root, drawable, visit);
}

}  // namespace zarq
