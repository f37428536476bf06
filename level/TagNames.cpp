/*
 * Registers the tag list as a loadable asset with one field.
 */
#include "level/TagNames.h"

#include "engine/content/TypeRegistry.h"

namespace zarq {

void TagNames::Describe(RecordBuilder<TagNames>& record) {
  record.Field("tags", &TagNames::tags);
}
ZARQ_REGISTER_ASSET(TagNames);

}  // namespace zarq
