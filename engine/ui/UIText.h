#pragma once
// A line of user-interface text, drawn in its rectangle. Whether it shows is its object's
// shown flag.
#include <string>

#include "engine/content/TypeRegistry.h"

namespace zarq {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
ZARQ_ENUM(TextAlignment, {"Left", 0}, {"Center", 1}, {"Right", 2});

class UIText : public Component {
 public:
  std::string text;
  Color color;
  float fontSize = 48.0f;  // reference pixels
  TextAlignment alignment = TextAlignment::Center;
  static void Describe(TypeBuilder<UIText>& type);
};

}  // namespace zarq
