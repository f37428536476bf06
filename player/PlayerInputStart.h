#pragma once
// The player's first real input: shared by the swipe and joystick controllers.
namespace zarq {

class GameManager;

// Marks the level's input as started and hides the movement hints and the progress bar.
void StartPlayerInput(GameManager& gameManager);

}  // namespace zarq
