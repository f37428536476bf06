#include "frontend/SkyRegion.h"

#include <algorithm>
#include <cmath>

namespace zarq {
namespace {

// The screen is sampled on a grid this many cells across and up; the ray's slope changes
// little across a cell, and the region grows by a cell on every side to hold what a
// sample between the corners might miss.
constexpr int kCells = 32;
// A little below the colour's edge, for the same reason.
constexpr float kMargin = 0.02f;

Vec3 RayAt(const Mat4& inverse, float x, float y) {
  const Vec4 nearPoint = inverse * Vec4(x, y, -1.0f, 1.0f);
  const Vec4 farPoint = inverse * Vec4(x, y, 1.0f, 1.0f);
  return Vec3(farPoint) / farPoint.w - Vec3(nearPoint) / nearPoint.w;
}

}  // namespace

std::optional<PixelRect> SkyRegion(const Mat4& inverseViewProjection, PixelSize viewport) {
  if (viewport.width <= 0 || viewport.height <= 0) return std::nullopt;
  // The ray is linear across the screen: the corners give every sample.
  const Vec3 bottomLeft = RayAt(inverseViewProjection, -1.0f, -1.0f);
  const Vec3 bottomRight = RayAt(inverseViewProjection, 1.0f, -1.0f);
  const Vec3 topLeft = RayAt(inverseViewProjection, -1.0f, 1.0f);
  const Vec3 across = bottomRight - bottomLeft;
  const Vec3 up = topLeft - bottomLeft;
  const float edge = -kSkyLift / kSkyRise - kMargin;
  int low = kCells + 1, high = -1, left = kCells + 1, right = -1;
  for (int row = 0; row <= kCells; ++row)
    for (int column = 0; column <= kCells; ++column) {
      const Vec3 ray = bottomLeft + across * (static_cast<float>(column) / kCells) +
                       up * (static_cast<float>(row) / kCells);
      const float length = glm::length(ray);
      if (!(length > 0.0f) || !(ray.y / length > edge)) continue;
      low = std::min(low, row);
      high = std::max(high, row);
      left = std::min(left, column);
      right = std::max(right, column);
    }
  if (high < 0) return std::nullopt;
  // Sample points are cell corners: a cell on each side of those that rise.
  low = std::max(low - 1, 0);
  left = std::max(left - 1, 0);
  high = std::min(high + 1, kCells);
  right = std::min(right + 1, kCells);
  auto pixel = [](int cell, int size) {
    return static_cast<int>(std::floor(static_cast<double>(cell) * size / kCells));
  };
  const int x0 = pixel(left, viewport.width), x1 = pixel(right, viewport.width);
  const int y0 = pixel(low, viewport.height), y1 = pixel(high, viewport.height);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace zarq
