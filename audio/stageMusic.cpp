/*
 * Describes a stage's label and nested track to content.
 */
#include "audio/stageMusic.h"

namespace zarq {

void stageMusic::Describe(RecordBuilder<stageMusic>& record) {
  record.Field("name", &stageMusic::name).Field("music", &stageMusic::music);
}

}  // namespace zarq
