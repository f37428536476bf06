/*
 * Publishes the component's seven object lists under their field names and registers the type; it
 * adds no behaviour, so whatever uses the lists reads them straight from the component.
 */
#include "player/CollectibleHolder.h"

namespace zarq {

void CollectibleHolder::Describe(TypeBuilder<CollectibleHolder>& type) {
  type.Field("obstacles", &CollectibleHolder::obstacles)
      .Field("ojes", &CollectibleHolder::ojes)
      .Field("rings", &CollectibleHolder::rings)
      .Field("bracelets", &CollectibleHolder::bracelets)
      .Field("suprizes", &CollectibleHolder::suprizes)
      .Field("lipssticks", &CollectibleHolder::lipssticks)
      .Field("tattoos", &CollectibleHolder::tattoos);
}
ZARQ_REGISTER(CollectibleHolder);

}  // namespace zarq
