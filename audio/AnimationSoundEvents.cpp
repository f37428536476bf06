/*
 * Lets animation events trigger the player's sounds: FootStep and Drop are registered as
 * operations, and both first fill in missing references. Drop then has the first PlayerVoice in
 * the world speak the drop line, or stays silent without one.
 */
#include "audio/AnimationSoundEvents.h"

#include "audio/GameSounds.h"
#include "engine/core/World.h"
#include "level/GameManager.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

void AnimationSoundEvents::Describe(TypeBuilder<AnimationSoundEvents>& type) {
  // Content refers to fields and operations by these strings, so renaming one breaks the content
  // that uses it.
  type.Field("_gameManager", &AnimationSoundEvents::_gameManager)
      .Field("_makeNoise", &AnimationSoundEvents::_makeNoise)
      .Field("_zarqPlayerController", &AnimationSoundEvents::_zarqPlayerController)
      .Operation("FootStep", &AnimationSoundEvents::FootStep)
      .Operation("Drop", &AnimationSoundEvents::Drop);
}
ZARQ_REGISTER(AnimationSoundEvents);

void AnimationSoundEvents::FindReferences() {
  // References that are already set are kept.
  if (!_gameManager) _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  if (!_makeNoise) _makeNoise = Ref<MakeNoiseZarq>(world().FindFirst<MakeNoiseZarq>());
  if (!_zarqPlayerController)
    _zarqPlayerController = Ref<ZarqPlayerController>(world().FindFirst<ZarqPlayerController>());
}

void AnimationSoundEvents::FootStep() {
  FindReferences();
}

void AnimationSoundEvents::Drop() {
  FindReferences();
  if (PlayerVoice* voice = world().FindFirst<PlayerVoice>()) voice->Speech(sounds::VoiceDrop);
}

}  // namespace zarq
