#include "level/CutSceneScript.h"

#include "level/GameManager.h"

namespace zarq {

void CutSceneScript::Describe(TypeBuilder<CutSceneScript>& type) {
  type.Field("_gameManager", &CutSceneScript::_gameManager);
}
ZARQ_REGISTER(CutSceneScript);

}  // namespace zarq
