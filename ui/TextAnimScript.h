#pragma once
// Lets a text's animation hide its object when it ends (an animation event calls it).
#include "engine/content/TypeRegistry.h"

namespace zarq {

class TextAnimScript : public Component {
 public:
  void DestroyTextAnim();
  static void Describe(TypeBuilder<TextAnimScript>& type);
};

}  // namespace zarq
