#pragma once
// Drags or turns one object with the pointer, inside a box in front of the camera.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;

class MouseDrag : public Component {
 public:
  // The drag mode, one for every draggable object at once.
  static inline bool Translate = true;
  static inline bool Rotate = false;

  bool InformEventSystem = true;
  float Sensitivity = 10.0f;
  float playableRadiusXMin = -1.38f;
  float playableRadiusXMax = 0.92f;
  float playableRadiusYMin = 1.3f;
  float playableRadiusYMax = 3.0f;
  Vec2 LastMousePosition{0.0f};  // viewport units
  bool deactivated = false;
  bool snapped = false;
  Ref<GameManager> _gameManager;

  void OnStart() override;
  void OnFrame() override;
  void OnPointerDrag() override;

  Vec2 GetNormalizedMousePosition() const;
  Vec2 GetNormalizedDeltaMousePosition() const;

  static void Describe(TypeBuilder<MouseDrag>& type);
};

}  // namespace zarq
