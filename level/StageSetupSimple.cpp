/*
 * Gives the stage object's three fields their content keys; EventingScript is included because the
 * header only forward-declares it.
 */
#include "level/StageSetupSimple.h"

#include "level/EventingScript.h"

namespace zarq {

void StageSetupSimple::Describe(TypeBuilder<StageSetupSimple>& type) {
  type.Field("musicType", &StageSetupSimple::musicType)
      .Field("stageObjects", &StageSetupSimple::stageObjects)
      .Field("eventing", &StageSetupSimple::eventing);
}
ZARQ_REGISTER(StageSetupSimple);

}  // namespace zarq
