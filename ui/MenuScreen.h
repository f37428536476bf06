#pragma once
// The menu scene: the game's title, the level the player is at, the balances, a play button
// and the music switch (sound and haptics have their own buttons). The level's interface
// on the persistent root is put away while the menu shows.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIToggle.h"

namespace zarq {

class ZarqPrefab;

class MenuScreen : public Component {
 public:
  Ref<ZarqPrefab> _zarqPrefab;
  Ref<UIText> levelText;
  Ref<UIText> coinText;
  Ref<UIText> gemText;
  Ref<UIToggle> musicToggle;

  void OnEnabled() override;
  void FillUI();
  void PlayBtn();
  // The music toggle's handler: music on or off, its volume kept.
  void MusicToggleChanged();
  static void Describe(TypeBuilder<MenuScreen>& type);

 private:
  ZarqPrefab* Root();
};

}  // namespace zarq
