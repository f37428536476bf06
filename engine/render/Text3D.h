#pragma once
// Text shown in the 3D scene at its object's pose, facing along the object's forward. Whether
// it shows is its object's shown flag.
#include <string>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class Text3D : public Component {
 public:
  std::string text;
  Color color;
  float fontSize = 36.0f;  // in points

  static void Describe(TypeBuilder<Text3D>& type);
};

}  // namespace zarq
