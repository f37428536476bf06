#pragma once
// The quiz stage of a level: a moment after the stage starts it opens the first question
// panel; the panels lead on to each other and the last answer ends the stage.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;

class QuizStage : public Component {
 public:
  Ref<GameManager> _gameManager;
  float openDelay = 1.0f;  // seconds from the stage's start to the first question

  void OnStart() override;
  static void Describe(TypeBuilder<QuizStage>& type);

 private:
  Routine OpenFirstQuestionIE();
};

}  // namespace zarq
