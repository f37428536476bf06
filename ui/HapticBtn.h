#pragma once
// A settings button that switches haptic feedback on and off; its group's alpha and its
// label show the state.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UICanvasGroup.h"
#include "engine/ui/UIText.h"

namespace zarq {

class ZarqPrefab;
class MakeNoiseZarq;

class HapticBtn : public Component {
 public:
  Ref<UICanvasGroup> hapticOnOffCanvas;
  Ref<UIText> hapticOnOffText;
  Ref<ZarqPrefab> _zarqPrefab;
  Ref<MakeNoiseZarq> makeNoise;

  void OnEnabled() override;
  void SetButton();
  void HapticOnOFF();
  static void Describe(TypeBuilder<HapticBtn>& type);
};

}  // namespace zarq
