#include "player/KillPlayer.h"

#include "engine/physics/Collider.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

void KillPlayer::Describe(TypeBuilder<KillPlayer>&) {}
ZARQ_REGISTER(KillPlayer);

void KillPlayer::OnTriggerEntered(Collider& other) {
  if (other.object().tag != "Player") return;
  // The "Player" volume may sit on a child of the character.
  ZarqPlayerController* player = other.object().GetComponentInParent<ZarqPlayerController>();
  if (!player) return;
  // The smash ending is reached by its registered name until the player's endings land.
  if (const Operation* smash = player->type().FindOperation("PlayerSmash"))
    smash->call(*player, OperationArg{});
}

}  // namespace zarq
