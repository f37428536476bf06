#pragma once
// How the camera brain moves from one live view to the next.
#include <string>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace zarq {

enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, Linear = 2, Custom = 3 };
ZARQ_ENUM(CameraBlendStyle, {"Cut", 0}, {"EaseInOut", 1}, {"Linear", 2}, {"Custom", 3});

struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2.0f;  // seconds of game time
  // Custom style: points (t, weight) over 0..1 in order of t, joined by straight lines; the
  // first and last weights hold before and after them. Without points it blends linearly.
  std::vector<Vec2> curve;

  // A blend that takes no time jumps straight to the new view.
  bool cuts() const { return style == CameraBlendStyle::Cut || time <= 0.0f; }
  // How far toward the new view the camera is at `progress` (0..1) of the blend.
  float Weight(float progress) const;

  static void Describe(RecordBuilder<CameraBlendDefinition>& record) {
    record.Field("style", &CameraBlendDefinition::style)
        .Field("time", &CameraBlendDefinition::time)
        .Field("curve", &CameraBlendDefinition::curve);
  }
};

// The blend in force, as tests and the sim read it: between which views' objects, how and
// how far along.
struct CameraBlendState {
  std::string from;
  std::string to;
  CameraBlendStyle style = CameraBlendStyle::Cut;
  float time = 0.0f;
  float progress = 0.0f;

  static void Describe(RecordBuilder<CameraBlendState>& record) {
    record.Field("from", &CameraBlendState::from)
        .Field("to", &CameraBlendState::to)
        .Field("style", &CameraBlendState::style)
        .Field("time", &CameraBlendState::time)
        .Field("progress", &CameraBlendState::progress);
  }
};

}  // namespace zarq
