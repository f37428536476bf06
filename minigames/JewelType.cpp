/*
 * Registers the jewel's colour as a field that level data can set.
 */
#include "minigames/JewelType.h"

namespace zarq {

void JewelType::Describe(TypeBuilder<JewelType>& type) {
  type.Field("color", &JewelType::color);
}
ZARQ_REGISTER(JewelType);

}  // namespace zarq
