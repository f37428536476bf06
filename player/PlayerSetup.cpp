/*
 * Registers the component and binds its three settings to the field names that content uses.
 */
#include "player/PlayerSetup.h"

namespace zarq {

void PlayerSetup::Describe(TypeBuilder<PlayerSetup>& type) {
  type.Field("playerPosition", &PlayerSetup::playerPosition)
      .Field("characterSpeed", &PlayerSetup::characterSpeed)
      .Field("dontUsePlayerPosition", &PlayerSetup::dontUsePlayerPosition);
}
ZARQ_REGISTER(PlayerSetup);

}  // namespace zarq
