#pragma once
// A stage event's cut scene: takes control from the player and plays the scene's timeline,
// or, with `exitCutScene`, hands control back. The timeline is an animation controller on
// the cut scene's object, played from its first state.
#include "camera/CamSetup.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class Animator;

class CutSceneScript : public Component {
 public:
  Ref<GameManager> _gameManager;
  bool exitCutScene = false;
  Ref<Animator> cutScene;
  CamSetup camSetup;  // the follow camera's settings while the cut scene plays

  void SetupCS(GameManager* gameManager);
  void CutSceneProc();
  static void Describe(TypeBuilder<CutSceneScript>& type);
};

}  // namespace zarq
