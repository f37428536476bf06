#pragma once
// An effect (a puff, a burst of confetti) that plays each time its object is shown and hides
// the object once it has played, so whoever shows it never has to hide it and showing it
// again replays it. Showing an object that is still shown changes nothing: it plays on.
// The desktop draws it as a burst of small pieces flying out from the object.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class SelfHidingEffect : public Component {
 public:
  float duration = 1.0f;  // game seconds it plays
  bool playing = false;
  int plays = 0;           // how often it has started, for reports and tests
  double startedAt = 0.0;  // game time of the last start
  // How the burst looks: its pieces, their colour (confetti: every piece its own bright
  // colour), how far they fly in metres and how big each is.
  int particles = 12;
  Color particleColor{1.0f, 0.85f, 0.2f, 1.0f};
  bool confetti = false;
  float spread = 1.2f;
  float particleSize = 0.12f;

  void OnEnabled() override;
  void OnDisabled() override;
  static void Describe(TypeBuilder<SelfHidingEffect>& type);

 private:
  Routine PlayThenHide();
};

}  // namespace zarq
