#include "player/DollarChild.h"

namespace zarq {

void DollarChild::Describe(TypeBuilder<DollarChild>& type) {
  type.Field("offset", &DollarChild::offset);
}
ZARQ_REGISTER(DollarChild);

}  // namespace zarq
