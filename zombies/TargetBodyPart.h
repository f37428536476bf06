/*
 * Names the places a hit can land; each number stands in both the enum and its name table, and the
 * two must agree.
 */
#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// Where a zombie is hit.
enum class TargetBodyPart {
  Body = 0,
  Head = 1,
  LUpArm = 2,
  LLowArm = 3,
  RUpArm = 4,
  RLowArm = 5,
  none = 6,
  LArm = 7,
  RArm = 8,
  LFoot = 9,
  RFoot = 10
};
ZARQ_ENUM(TargetBodyPart, {"Body", 0}, {"Head", 1}, {"LUpArm", 2}, {"LLowArm", 3}, {"RUpArm", 4},
          {"RLowArm", 5}, {"none", 6}, {"LArm", 7}, {"RArm", 8}, {"LFoot", 9}, {"RFoot", 10});

}  // namespace zarq
