#pragma once
// On every door, drawer and shelf that opens: whether it stands open. Drawers read it to know
// which way a touch moves them; doors only record it.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class BoxScr : public Component {
 public:
  bool IsOpen = false;
  static void Describe(TypeBuilder<BoxScr>& type);
};

}  // namespace zarq
