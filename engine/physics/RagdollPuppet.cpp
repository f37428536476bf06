#include "engine/physics/RagdollPuppet.h"

namespace zarq {

void RagdollPuppet::Describe(TypeBuilder<RagdollPuppet>& type) {
  type.Field("mode", &RagdollPuppet::mode)
      .Field("state", &RagdollPuppet::state)
      .Field("pinWeight", &RagdollPuppet::pinWeight)
      .Field("muscleWeight", &RagdollPuppet::muscleWeight)
      .Field("blendTime", &RagdollPuppet::blendTime)
      .Field("killDuration", &RagdollPuppet::killDuration)
      .Operation("Kill", &RagdollPuppet::Kill)
      .Operation("Unpin", &RagdollPuppet::Unpin);
}
ZARQ_REGISTER(RagdollPuppet);

}  // namespace zarq
