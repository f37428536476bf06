#pragma once
// The nail task of a level: each tap on the screen paints the next nail, hand by hand and
// finger by finger, and counts it on the director; the last nail of the last hand ends the
// stage.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;

class NailPainter : public Component {
 public:
  Ref<GameManager> _gameManager;
  // The painted nails, five per hand in the order of the level's hands; hidden until painted.
  std::vector<Ref<SceneObject>> polish;
  int paintedNails = 0;

  void PaintNextNail();

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  static void Describe(TypeBuilder<NailPainter>& type);

 private:
  int NailCount() const;
  void ShowTapPrompt(bool shown);
};

}  // namespace zarq
