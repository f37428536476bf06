/*
 * Describes a track's clip and volume to the content reader.
 */
#include "audio/musicClass.h"

namespace zarq {

void musicClass::Describe(RecordBuilder<musicClass>& record) {
  record.Field("clip", &musicClass::clip).Field("volume", &musicClass::volume);
}

}  // namespace zarq
