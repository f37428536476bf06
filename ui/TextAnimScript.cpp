/*
 * Hides the object instead of destroying it, so the same text can be shown again.
 */
#include "ui/TextAnimScript.h"

#include "engine/core/World.h"

namespace zarq {

void TextAnimScript::Describe(TypeBuilder<TextAnimScript>& type) {
  type.Operation("DestroyTextAnim", &TextAnimScript::DestroyTextAnim);
}
ZARQ_REGISTER(TextAnimScript);

void TextAnimScript::DestroyTextAnim() {
  object().SetShown(false);
}

}  // namespace zarq
