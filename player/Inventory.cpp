/*
 * Writes the count into its text once, at start; a later change of hexPointCount does not reach
 * the text from here.
 */
#include "player/Inventory.h"

#include <string>

#include "engine/ui/UIText.h"

namespace zarq {

void Inventory::Describe(TypeBuilder<Inventory>& type) {
  type.Field("hexPointText", &Inventory::hexPointText)
      .Field("hexPointCount", &Inventory::hexPointCount);
}
ZARQ_REGISTER(Inventory);

void Inventory::OnStart() {
  if (hexPointText) hexPointText->text = std::to_string(hexPointCount);
}

}  // namespace zarq
