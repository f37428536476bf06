#pragma once
// The game's own conditions on its content (a level order that names existing levels, say),
// run by `zarq validate` after every file has been read. Game code registers them:
//   ZARQ_CONTENT_CHECK(LevelOrderNamesLevels) { ... errors.push_back({...}); }
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ReadContext.h"

namespace zarq {

class Resources;
struct TypeInfo;

struct ContentCheck {
  std::string name;
  std::function<void(Resources&, std::vector<ContentError>&)> run;
};

std::vector<ContentCheck>& ContentChecks();
bool AddContentCheck(std::string name,
                     std::function<void(Resources&, std::vector<ContentError>&)> run);

// Where content names an operation to call (an animation event, a button's binding, a call
// by name): `operation` must be an operation of one of `receivers`, the component types that
// will get the call; `receiversText` says who they are ("the components of \"Body\" in
// ZarqPlayer.json"). Otherwise an error at `file` and `pointer`, and false.
bool CheckOperationName(std::string_view operation, const std::vector<const TypeInfo*>& receivers,
                        std::string_view receiversText, const std::string& file,
                        const std::string& pointer, std::vector<ContentError>& errors);

}  // namespace zarq

#define ZARQ_CONTENT_CHECK(Name)                                                             \
  static void Name(::zarq::Resources& resources, std::vector<::zarq::ContentError>& errors); \
  [[maybe_unused]] static const bool zarqCheck##Name = ::zarq::AddContentCheck(#Name, Name); \
  static void Name(::zarq::Resources& resources, std::vector<::zarq::ContentError>& errors)
