#pragma once
// The fade overlay on the persistent root: every scene change after the splash fades to
// black, loads the scene, and the next level's start fades back in.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UIText.h"

namespace zarq {

class Black : public Component {
 public:
  Ref<Animator> blackAnimator;
  Ref<SceneObject> loading;
  Ref<UIText> loadingText;
  std::string sceneName;

  void BlackIn(std::string sceneN);
  void BlackOut();
  void BlackDef();
  void OpenScene(std::string sceneN);
  void GotoScene();
  static void Describe(TypeBuilder<Black>& type);

 private:
  void ShowOverlay();
  Routine LoadSceneIE();
};

}  // namespace zarq
