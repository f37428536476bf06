#pragma once
// Where on the screen the sky's gradient differs from its horizon colour. The scene is
// cleared to the horizon colour, so only that part needs the sky drawn: a runner's camera
// looks down at the track and sees little sky, and the rest of the screen's pixels are
// spared a pass.
#include <optional>

#include "engine/core/Math.h"
#include "frontend/Window.h"

namespace zarq {

// The gradient's height along a view ray of unit length: clamp(y * kSkyRise + kSkyLift, 0,
// 1), 0 at and below a little under the horizon. The sky's shader takes the same two.
inline constexpr float kSkyRise = 1.8f;
inline constexpr float kSkyLift = 0.2f;

struct PixelRect {
  int x = 0;
  int y = 0;  // from the bottom, as GL counts
  int width = 0;
  int height = 0;
};

// The rectangle of `viewport` pixels that holds every pixel whose view ray (through the
// inverse of the view-projection) rises above the horizon colour's edge; empty when none does.
std::optional<PixelRect> SkyRegion(const Mat4& inverseViewProjection, PixelSize viewport);

}  // namespace zarq
