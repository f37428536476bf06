#pragma once
// The beauty customer's hand as the level lays it out: fingers with their ring slots and nail
// variants, and the bracelet slots of the wrist. Plain records; the pieces are scene objects
// shown and hidden by the customer.
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/core/Ref.h"

namespace zarq {

class SceneObject;

// One ring slot along a finger: the rings that fit and the ones that do not.
struct Bogum {
  std::vector<Ref<SceneObject>> ringsGood;
  std::vector<Ref<SceneObject>> ringsBad;
  static void Describe(RecordBuilder<Bogum>& record);
};

struct NailTypes {
  Ref<SceneObject> nailLong;
  Ref<SceneObject> nailShort;
  static void Describe(RecordBuilder<NailTypes>& record);
};

struct Finger {
  std::vector<Bogum> bogums;
  std::vector<NailTypes> nailTypes;
  Ref<SceneObject> nailPurple;
  Ref<SceneObject> morluk;  // the bruise look
  Ref<SceneObject> nailParticleFX;
  Ref<SceneObject> hitBreakParticleFX;
  static void Describe(RecordBuilder<Finger>& record);
};

struct BraceletPosition {
  std::vector<Ref<SceneObject>> bracelets;
  static void Describe(RecordBuilder<BraceletPosition>& record);
};

struct Hand {
  std::vector<Finger> fingers;
  std::vector<BraceletPosition> breceletPositions;
  static void Describe(RecordBuilder<Hand>& record);
};

}  // namespace zarq
