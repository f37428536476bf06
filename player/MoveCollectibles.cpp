/*
 * While `move` is set, each frame shifts the object by frame time × `speed`, so its pace doesn't
 * depend on the frame rate.
 */
#include "player/MoveCollectibles.h"

#include "engine/core/World.h"

namespace zarq {

void MoveCollectibles::Describe(TypeBuilder<MoveCollectibles>& type) {
  type.Field("move", &MoveCollectibles::move).Field("speed", &MoveCollectibles::speed);
}
ZARQ_REGISTER(MoveCollectibles);

void MoveCollectibles::OnFrame() {
  if (!move) return;
  transform().Translate(-transform().forward() * (world().time().deltaTime() * speed));
}

}  // namespace zarq
