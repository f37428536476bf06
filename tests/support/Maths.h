#pragma once
// Comparisons of vectors and angles that allow for float rounding.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"

namespace zarq::test {

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The difference of two angles in degrees, in -180..180, whatever the number of whole turns.
inline float AngleGap(float a, float b) {
  float gap = std::fmod(a - b, 360.0f);
  if (gap > 180.0f) gap -= 360.0f;
  if (gap < -180.0f) gap += 360.0f;
  return gap;
}

}  // namespace zarq::test
