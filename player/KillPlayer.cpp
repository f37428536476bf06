#include "player/KillPlayer.h"

#include "engine/physics/Collider.h"
#include "level/Tags.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

void KillPlayer::Describe(TypeBuilder<KillPlayer>&) {}
ZARQ_REGISTER(KillPlayer);

void KillPlayer::OnTriggerEntered(Collider& other) {
  if (other.object().tag != tags::Player) return;
  // The "Player" volume may sit on a child of the character.
  ZarqPlayerController* player = other.object().GetComponentInParent<ZarqPlayerController>();
  if (!player) return;
  player->PlayerSmash();
}

}  // namespace zarq
