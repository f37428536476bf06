#pragma once
// A line of user-interface text. Whether it shows is its object's shown flag.
#include <string>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class UIText : public Component {
 public:
  std::string text;
  Color color;
  static void Describe(TypeBuilder<UIText>& type);
};

}  // namespace zarq
