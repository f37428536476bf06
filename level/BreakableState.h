/*
 * A breakable's two states, with their names and numbers paired for content fields.
 */
#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

enum class BreakableState { Live = 0, Dead = 1 };
ZARQ_ENUM(BreakableState, {"Live", 0}, {"Dead", 1});

}  // namespace zarq
