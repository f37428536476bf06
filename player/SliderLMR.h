#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// The lane of a zip line. Content may name another number: such a line builds nothing.
enum class SliderLMR { Left = 0, Middle = 1, Right = 2 };
ZARQ_OPEN_ENUM(SliderLMR, {"Left", 0}, {"Middle", 1}, {"Right", 2});

}  // namespace zarq
