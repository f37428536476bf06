#pragma once
// Sound events of the player's animations.
#include "audio/MakeNoiseZarq.h"
#include "audio/PlayerVoice.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class ZarqPlayerController;

class AnimationSoundEvents : public Component {
 public:
  Ref<GameManager> _gameManager;
  Ref<MakeNoiseZarq> _makeNoise;
  Ref<ZarqPlayerController> _zarqPlayerController;

  // Footsteps are silent; the event only makes sure the references are found.
  void FootStep();
  void Drop();
  static void Describe(TypeBuilder<AnimationSoundEvents>& type);

 private:
  void FindReferences();
};

}  // namespace zarq
