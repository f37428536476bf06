#pragma once
// On a holder's touch area: what it takes.
#include "engine/content/TypeRegistry.h"
#include "minigames/HolderStatus.h"

namespace zarq {

class StatuCheck : public Component {
 public:
  HolderStatus holderStatus = HolderStatus::Shoes;
  static void Describe(TypeBuilder<StatuCheck>& type);
};

}  // namespace zarq
