#pragma once
// The device's back key opens and closes the exit panel.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class ExitScript : public Component {
 public:
  Ref<SceneObject> exitPanel;

  void OnCreated() override;
  void OnFrame() override;
  void OpenClosePanel();
  void ExitTheGame();
  static void Describe(TypeBuilder<ExitScript>& type);
};

}  // namespace zarq
