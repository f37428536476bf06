/*
 * Hides the exit panel at creation, then flips it on each press of Escape or call of
 * OpenClosePanel. The flip reads the panel's current state, so both ways of toggling stay in step.
 * ExitTheGame requests the quit.
 */
#include "shell/ExitScript.h"

#include "engine/input/Input.h"

namespace zarq {

void ExitScript::Describe(TypeBuilder<ExitScript>& type) {
  type.Field("exitPanel", &ExitScript::exitPanel)
      .Operation("OpenClosePanel", &ExitScript::OpenClosePanel)
      .Operation("ExitTheGame", &ExitScript::ExitTheGame);
}
ZARQ_REGISTER(ExitScript);

void ExitScript::OnCreated() {
  if (exitPanel) exitPanel->SetShown(false);
}

void ExitScript::OnFrame() {
  if (world().service<Input>().KeyPressedThisFrame("Escape")) OpenClosePanel();
}

void ExitScript::OpenClosePanel() {
  world().log().Info("asd2");
  if (exitPanel) exitPanel->SetShown(!exitPanel->shown());
}

void ExitScript::ExitTheGame() {
  world().log().Info("asd");
  world().RequestQuit();
}

}  // namespace zarq
