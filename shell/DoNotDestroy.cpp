/*
 * Registers the component under its type; it has no content fields.
 */
#include "shell/DoNotDestroy.h"

namespace zarq {

void DoNotDestroy::Describe(TypeBuilder<DoNotDestroy>&) {}
ZARQ_REGISTER(DoNotDestroy);

}  // namespace zarq
