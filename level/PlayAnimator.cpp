/*
 * Gives the record's two fields their content keys, so stage events can list triggers.
 */
#include "level/PlayAnimator.h"

#include "engine/animation/Animator.h"

namespace zarq {

void PlayAnimator::Describe(RecordBuilder<PlayAnimator>& record) {
  record.Field("animator", &PlayAnimator::animator)
      .Field("animTrigger", &PlayAnimator::animTrigger);
}

}  // namespace zarq
