/*
 * Starts a routine that waits for the given delay and then hides the object this component sits
 * on, without blocking the caller.
 */
#include "level/DeactivateMe.h"

#include "engine/core/SceneObject.h"

namespace zarq {

void DeactivateMe::Describe(TypeBuilder<DeactivateMe>& type) {
  type.Operation("DeactivateMeProc", &DeactivateMe::DeactivateMeProc);
}
ZARQ_REGISTER(DeactivateMe);

void DeactivateMe::DeactivateMeProc(float delay) {
  StartRoutine(DeactivateMeIE(delay));
}

Routine DeactivateMe::DeactivateMeIE(float delay) {
  co_await Wait(delay);
  object().SetShown(false);
}

}  // namespace zarq
