/*
 * Tells the runner's controller which ending it has reached; the volume only chooses the call, and
 * the controller carries the ending out.
 */
#include "player/EndingVolume.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "level/Tags.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

void EndingVolume::Describe(TypeBuilder<EndingVolume>& type) {
  type.Field("ending", &EndingVolume::ending);
}
ZARQ_REGISTER(EndingVolume);

// The tag is read from the object that entered, but the controller is searched for up its parents.
// No entry is remembered, so entering again repeats the call.
void EndingVolume::OnTriggerEntered(Collider& other) {
  if (other.object().tag != tags::Player) return;
  ZarqPlayerController* player = other.object().GetComponentInParent<ZarqPlayerController>();
  if (!player) return;
  switch (ending) {
    case EndingKind::Water:
      player->WaterTouched();
      break;
    case EndingKind::FallEdge:
      player->OnUnpinned();
      break;
    case EndingKind::Finish:
      player->PlayerEndedSuccess();
      break;
  }
}

}  // namespace zarq
