#pragma once
// Hides its own object a while after it is asked to: a dying zombie's body, say.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class DeactivateMe : public Component {
 public:
  void DeactivateMeProc(float delay);
  static void Describe(TypeBuilder<DeactivateMe>& type);

 private:
  Routine DeactivateMeIE(float delay);
};

}  // namespace zarq
