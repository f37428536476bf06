/*
 * Exposes the hand model and the look lists as level fields, and takes one ring off the hand at
 * start. OnStart reaches it through the first finger, its first slot and that slot's first good
 * ring, and leaves the other rings as they were placed. WomanBigController::BareHand walks the
 * same kind of hand and hides the rings of all its slots.
 */
#include "minigames/JewelleryHolder.h"

#include "engine/core/SceneObject.h"

namespace zarq {

void JewelleryHolder::Describe(TypeBuilder<JewelleryHolder>& type) {
  type.Field("hand", &JewelleryHolder::hand)
      .Field("nailMaterials", &JewelleryHolder::nailMaterials)
      .Field("morlukMaterials", &JewelleryHolder::morlukMaterials)
      .Field("handMaterials", &JewelleryHolder::handMaterials)
      .Field("hairMaterials", &JewelleryHolder::hairMaterials)
      .Field("skinMaterials", &JewelleryHolder::skinMaterials)
      .Field("dressMaterials", &JewelleryHolder::dressMaterials)
      .Field("eyeMaterials", &JewelleryHolder::eyeMaterials)
      .Field("lipMaterials", &JewelleryHolder::lipMaterials)
      .Field("tattooHandMaterials", &JewelleryHolder::tattooHandMaterials)
      .Field("tattooArmMaterials", &JewelleryHolder::tattooArmMaterials)
      .Field("tattooBellyMaterials", &JewelleryHolder::tattooBellyMaterials)
      .Field("tattooChestLeftMaterials", &JewelleryHolder::tattooChestLeftMaterials)
      .Field("tattooChestRightMaterials", &JewelleryHolder::tattooChestRightMaterials)
      .Field("tattooLegMaterials", &JewelleryHolder::tattooLegMaterials)
      .Field("tattooPlaceHolderMaterial", &JewelleryHolder::tattooPlaceHolderMaterial)
      .Field("hairs", &JewelleryHolder::hairs)
      .Field("earRing", &JewelleryHolder::earRing);
}
ZARQ_REGISTER(JewelleryHolder);

// The hand starts without the first finger's first good ring. A hand laid out without a
// finger, a slot or a ring has none to take off.
void JewelleryHolder::OnStart() {
  // The emptiness tests go from the outside in, because front() on an empty vector is undefined.
  if (hand.fingers.empty()) return;
  const Finger& first = hand.fingers.front();
  if (first.bogums.empty() || first.bogums.front().ringsGood.empty()) return;
  // An entry may exist and still refer to no object, so the pointer is tested as well.
  if (SceneObject* ring = first.bogums.front().ringsGood.front().get()) ring->SetShown(false);
}

}  // namespace zarq
