#pragma once
// How the camera brain moves from one live view to the next.
#include <vector>

#include "engine/FieldCodec.h"

namespace zarq {

enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, Linear = 2, Custom = 3 };
ZARQ_ENUM(CameraBlendStyle, {"Cut", 0}, {"EaseInOut", 1}, {"Linear", 2}, {"Custom", 3});

struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2.0f;
  // Custom style: points (t, weight) over 0..1, joined by straight lines.
  std::vector<Vec2> curve;
  static void Describe(RecordBuilder<CameraBlendDefinition>& record) {
    record.Field("style", &CameraBlendDefinition::style)
        .Field("time", &CameraBlendDefinition::time)
        .Field("curve", &CameraBlendDefinition::curve);
  }
};

}  // namespace zarq
