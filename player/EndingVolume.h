#pragma once
// A volume of the level that takes the runner to one of its endings when the runner enters it:
// water it falls into, the edge it falls off, the finish it celebrates at.
#include "engine/content/TypeRegistry.h"

namespace zarq {

enum class EndingKind { Water, FallEdge, Finish };
ZARQ_ENUM(EndingKind, {"Water", 0}, {"FallEdge", 1}, {"Finish", 2});

class EndingVolume : public Component {
 public:
  EndingKind ending = EndingKind::Water;

  void OnTriggerEntered(Collider& other) override;
  static void Describe(TypeBuilder<EndingVolume>& type);
};

}  // namespace zarq
