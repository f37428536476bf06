#include "audio/AnimationSoundEvents.h"
#include "engine/World.h"

namespace zarq {

void AnimationSoundEvents::Describe(TypeBuilder<AnimationSoundEvents>& type) {
  type.Field("_makeNoise", &AnimationSoundEvents::_makeNoise)
      .Operation("FootStep", &AnimationSoundEvents::FootStep)
      .Operation("Drop", &AnimationSoundEvents::Drop);
}
ZARQ_REGISTER(AnimationSoundEvents);

void AnimationSoundEvents::FindReferences() {
  if (!_makeNoise) _makeNoise = Ref<MakeNoiseZarq>(world().FindFirst<MakeNoiseZarq>());
}

void AnimationSoundEvents::FootStep() {
  FindReferences();
}

void AnimationSoundEvents::Drop() {
  FindReferences();
  if (PlayerVoice* voice = world().FindFirst<PlayerVoice>()) voice->Speech(3);
}

}  // namespace zarq
