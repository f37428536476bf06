#pragma once
// An effect (a puff, a burst of confetti) that plays each time its object is shown and hides
// the object once it has played, so whoever shows it never has to hide it and showing it
// again replays it. Showing an object that is still shown changes nothing: it plays on.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class SelfHidingEffect : public Component {
 public:
  float duration = 1.0f;  // game seconds it plays
  bool playing = false;
  int plays = 0;  // how often it has started, for reports and tests

  void OnEnabled() override;
  void OnDisabled() override;
  static void Describe(TypeBuilder<SelfHidingEffect>& type);

 private:
  Routine PlayThenHide();
};

}  // namespace zarq
