/*
 * Registers the BoxScr component and its one field, IsOpen.
 */
#include "minigames/BoxScr.h"

namespace zarq {

void BoxScr::Describe(TypeBuilder<BoxScr>& type) {
  type.Field("IsOpen", &BoxScr::IsOpen);
}
ZARQ_REGISTER(BoxScr);

}  // namespace zarq
