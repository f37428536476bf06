#pragma once
#include <string>

namespace zarq {

class World;

struct ZarqGamesUtility {
  // The anonymous user id: 32 lowercase hex digits, made and stored on first use.
  static std::string GetUserId(World& world);
};

}  // namespace zarq
