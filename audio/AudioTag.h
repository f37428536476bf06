#pragma once
// Marks a pooled audio source with the id of the sound it plays, so that the same sound
// asked for again restarts there instead of taking another source.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class AudioTag : public Component {
 public:
  int _id = -1;  // -1: idle
  static void Describe(TypeBuilder<AudioTag>& type);
};

}  // namespace zarq
