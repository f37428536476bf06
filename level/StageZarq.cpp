/*
 * Describes the stage as a nested record, not a component, so it needs no registration of its own.
 */
#include "level/StageZarq.h"

#include "level/EventingScript.h"

namespace zarq {

void StageZarq::Describe(RecordBuilder<StageZarq>& record) {
  record.Field("musicType", &StageZarq::musicType)
      .Field("stageObjects", &StageZarq::stageObjects)
      .Field("eventing", &StageZarq::eventing)
      .Field("staticZombies", &StageZarq::staticZombies);
}

}  // namespace zarq
