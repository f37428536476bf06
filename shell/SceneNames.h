#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// Scenes with a quality set-up of their own.
enum class SceneNames { Level = 0 };
ZARQ_OPEN_ENUM(SceneNames, {"Level", 0});

}  // namespace zarq
