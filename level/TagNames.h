#pragma once
// The tags content may give its objects, declared in one content file (Config/Tags), so that
// `zarq validate` can tell a misspelt tag from one the game or a level means.
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"

namespace zarq {

class TagNames : public Asset {
 public:
  std::vector<std::string> tags;

  static void Describe(RecordBuilder<TagNames>& record);
};

}  // namespace zarq
