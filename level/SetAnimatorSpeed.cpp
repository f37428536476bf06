/*
 * Gives the record's two fields their content keys; an unset speed stays at 1.
 */
#include "level/SetAnimatorSpeed.h"

#include "engine/animation/Animator.h"

namespace zarq {

void SetAnimatorSpeed::Describe(RecordBuilder<SetAnimatorSpeed>& record) {
  record.Field("animator", &SetAnimatorSpeed::animator).Field("speed", &SetAnimatorSpeed::speed);
}

}  // namespace zarq
