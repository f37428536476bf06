/*
 * Sets a zombie's pace and whether it attacks; the pace may stay random, the other is settled at
 * start.
 */
#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

enum class ZombieBehaviour { random = 0, walking = 1, running = 2 };
ZARQ_ENUM(ZombieBehaviour, {"random", 0}, {"walking", 1}, {"running", 2});

enum class ZombieMechanismBehaviour { Random = 0, Follow = 1, RunAway = 2 };
ZARQ_ENUM(ZombieMechanismBehaviour, {"Random", 0}, {"Follow", 1}, {"RunAway", 2});

}  // namespace zarq
