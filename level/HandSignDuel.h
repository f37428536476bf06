#pragma once
// The duel stage of a level: it opens the hand-sign choice when the stage starts, shows both
// hands' signs and plays the throw when the player picks, and ends the level once the throw's
// blow has landed. Its animator (on the same object) calls WinLoseAnimationFinishedEvent at
// the end of its "Throw" state.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class Animator;
class UIManager;

class HandSignDuel : public Component {
 public:
  Ref<GameManager> _gameManager;
  Ref<Animator> handsAnimator;  // this object's own when not set
  // Rock, paper and scissors of each side, hidden until thrown.
  std::vector<Ref<SceneObject>> playerSigns;
  std::vector<Ref<SceneObject>> opponentSigns;
  int opponentId = 0;      // the opponent's portrait
  float openDelay = 1.0f;  // seconds from the stage's start to the choice

  // Shows the two signs and plays the throw.
  void Throw(int ours, int theirs);
  // The throw's animation has ended: the director resolves it; a draw lets the player choose
  // again, and scissors against the player end in a haircut.
  void WinLoseAnimationFinishedEvent(int whoCalled);

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  static void Describe(TypeBuilder<HandSignDuel>& type);

 private:
  UIManager* ui() const;
  void HideSigns();
  Routine OpenChoiceIE();
  Routine StrikeIE();
  Routine HairCutIE();

  bool struck_ = false;
};

}  // namespace zarq
