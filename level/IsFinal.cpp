/*
 * Registers the flag by name, so level data can set it.
 */
#include "level/IsFinal.h"

namespace zarq {

void IsFinal::Describe(TypeBuilder<IsFinal>& type) {
  type.Field("isFinal", &IsFinal::isFinal);
}
ZARQ_REGISTER(IsFinal);

}  // namespace zarq
