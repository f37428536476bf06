#pragma once
// The in-level user interface: HUD, level-end screens, pause menu, quiz and duel screens.
#include <string>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class ZarqPrefab;
class GameManager;

class UIManager : public Component {
 public:
  Ref<ZarqPrefab> _zarqPrefab;
  Ref<GameManager> _gameManager;
  // The movement hints and the progress bar, hidden once the player starts steering.
  Ref<SceneObject> handPointerMovementDrag;
  Ref<SceneObject> handPointerMovementswipe;
  Ref<SceneObject> levelProgressHolder;
  // The tapping hint of the multiplier section, hidden when the spear is released.
  Ref<SceneObject> taptaptap;

  void FillUI();
  void BlackAnim(std::string animTrigger);
  void UpdateCountDownTimer();
  void HideCountDownTimer();
  void ActivateKey(int index);
  void LevelCompleted();
  // The failed screen; the argument has no effect.
  void GameOver(int colorInd);
  // Opens the pause menu, or closes it when it is open.
  void Pause();
  static void Describe(TypeBuilder<UIManager>& type);
};

}  // namespace zarq
