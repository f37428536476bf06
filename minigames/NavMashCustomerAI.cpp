/*
 * Registers the two object lists as level fields; the component has no behaviour of its own.
 */
#include "minigames/NavMashCustomerAI.h"

namespace zarq {

void NavMashCustomerAI::Describe(TypeBuilder<NavMashCustomerAI>& type) {
  type.Field("customerList", &NavMashCustomerAI::customerList)
      .Field("customerTarget", &NavMashCustomerAI::customerTarget);
}
ZARQ_REGISTER(NavMashCustomerAI);

}  // namespace zarq
