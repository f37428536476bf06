#pragma once
// Where each widget sits on the screen, in drawable pixels (origin bottom-left, y up), and
// the order they are drawn in: tree order, a parent before its children, so later widgets
// cover earlier ones.
#include <functional>

#include "engine/core/World.h"
#include "frontend/Window.h"

namespace zarq {

struct WidgetRect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  float fontPixels = 48.0f;
  Vec2 centre() const { return (min + max) * 0.5f; }
};

// The widgets' layout is made for a portrait phone 1080 x 1920 and scaled to fit.
inline constexpr float kReferenceWidth = 1080.0f;
inline constexpr float kReferenceHeight = 1920.0f;
float CanvasScale(PixelSize drawable);

// Until widgets carry rectangles of their own: an image without a sprite covers the screen
// (fades and backdrops), any other widget is a box centred at the screen's centre moved by
// its object's local x and y in reference pixels.
WidgetRect PlaceWidget(const SceneObject& object, PixelSize drawable);

void ForEachWidget(const World& world, PixelSize drawable,
                   const std::function<void(const SceneObject&, const WidgetRect&)>& visit);

}  // namespace zarq
