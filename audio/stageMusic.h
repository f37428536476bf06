#pragma once
// The music of one stage music type.
#include <string>

#include "audio/musicClass.h"

namespace zarq {

struct stageMusic {
  std::string name;  // a label for the level designer
  musicClass music;
  static void Describe(RecordBuilder<stageMusic>& record);
};

}  // namespace zarq
