#pragma once
// A settings button that switches all game sound on and off; its group's alpha and its label
// show the state.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UICanvasGroup.h"
#include "engine/ui/UIText.h"

namespace zarq {

class ZarqPrefab;
class MakeNoiseZarq;

class SoundBtn : public Component {
 public:
  Ref<UICanvasGroup> soundOnOffCanvas;
  Ref<UIText> soundOnOffText;
  Ref<ZarqPrefab> _zarqPrefab;
  Ref<MakeNoiseZarq> makeNoise;

  void OnEnabled() override;
  void SetButton();
  void SoundOnOFF();
  static void Describe(TypeBuilder<SoundBtn>& type);
};

}  // namespace zarq
