/*
 * Names the fields of the hand's nested records by pairing a string with each member pointer; a
 * Hand holds fingers and bracelet slots, and a Finger holds its own ring slots and nail variants.
 */
#include "minigames/Hand.h"

#include "engine/content/TypeRegistry.h"

namespace zarq {

void Bogum::Describe(RecordBuilder<Bogum>& record) {
  record.Field("ringsGood", &Bogum::ringsGood).Field("ringsBad", &Bogum::ringsBad);
}

void NailTypes::Describe(RecordBuilder<NailTypes>& record) {
  record.Field("nailLong", &NailTypes::nailLong).Field("nailShort", &NailTypes::nailShort);
}

void Finger::Describe(RecordBuilder<Finger>& record) {
  record.Field("bogums", &Finger::bogums)
      .Field("nailTypes", &Finger::nailTypes)
      .Field("nailPurple", &Finger::nailPurple)
      .Field("morluk", &Finger::morluk)
      .Field("nailParticleFX", &Finger::nailParticleFX)
      .Field("hitBreakParticleFX", &Finger::hitBreakParticleFX);
}

void BraceletPosition::Describe(RecordBuilder<BraceletPosition>& record) {
  record.Field("bracelets", &BraceletPosition::bracelets);
}

void Hand::Describe(RecordBuilder<Hand>& record) {
  // The key is a plain string, so renaming the member leaves it unchanged.
  record.Field("fingers", &Hand::fingers).Field("breceletPositions", &Hand::breceletPositions);
}

}  // namespace zarq
