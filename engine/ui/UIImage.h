#pragma once
// A user-interface image: a sprite by name, a colour and a fill amount 0..1.
#include <string>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class UIImage : public Component {
 public:
  std::string sprite;
  Color color;
  float fillAmount = 1.0f;
  static void Describe(TypeBuilder<UIImage>& type);
};

}  // namespace zarq
