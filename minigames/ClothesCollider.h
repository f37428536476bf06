#pragma once
// On every placed item: an item that lands on another placed item or on the wardrobe's body
// flashes in the warning material and goes, keeping what it counted. Only the newest item
// judges; once a newer one is placed it is late and rejects nothing.
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"

namespace zarq {

class FridgeScript;

class ClothesCollider : public Component {
 public:
  Ref<FridgeScript> _fridgeScript;
  AssetRef<Material> wrongMaterial;
  bool lateObject = false;
  bool addOn = false;  // kept for the level designer

  // Rejected by an overlap: it stays hidden even when the finger, still down, has cleared the
  // director's flag by the time the copy would show.
  bool rejected() const { return rejected_; }

  Routine WrongShow();
  // The item stops showing and stops taking touches.
  void NonActiveİtem();

  void OnCreated() override;
  void OnTriggerEntered(Collider& other) override;
  static void Describe(TypeBuilder<ClothesCollider>& type);

 private:
  bool rejected_ = false;
};

}  // namespace zarq
