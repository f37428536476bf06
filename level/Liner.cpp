/*
 * Each frame moves by speed times frame time: 0.7 over 0.02 seconds is 0.014 units.
 */
#include "level/Liner.h"

#include "engine/core/World.h"

namespace zarq {

void Liner::Describe(TypeBuilder<Liner>& type) {
  type.Field("speed", &Liner::speed);
}
ZARQ_REGISTER(Liner);

void Liner::OnFrame() {
  transform().Translate(-kRight * (speed * world().time().deltaTime()));
}

}  // namespace zarq
