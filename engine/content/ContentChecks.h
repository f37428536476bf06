#pragma once
// The game's own conditions on its content (a level order that names existing levels, say),
// run by `zarq validate` after every file has been read. Game code registers them:
//   ZARQ_CONTENT_CHECK(LevelOrderNamesLevels) { ... errors.push_back({...}); }
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ReadContext.h"

namespace zarq {

class Resources;

struct ContentCheck {
  std::string name;
  std::function<void(Resources&, std::vector<ContentError>&)> run;
};

std::vector<ContentCheck>& ContentChecks();
bool AddContentCheck(std::string name,
                     std::function<void(Resources&, std::vector<ContentError>&)> run);

}  // namespace zarq

#define ZARQ_CONTENT_CHECK(Name)                                                             \
  static void Name(::zarq::Resources& resources, std::vector<::zarq::ContentError>& errors); \
  [[maybe_unused]] static const bool zarqCheck##Name = ::zarq::AddContentCheck(#Name, Name); \
  static void Name(::zarq::Resources& resources, std::vector<::zarq::ContentError>& errors)
