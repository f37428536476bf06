#include "engine/content/ContentChecks.h"

namespace zarq {

std::vector<ContentCheck>& ContentChecks() {
  static std::vector<ContentCheck> checks;
  return checks;
}

bool AddContentCheck(std::string name,
                     std::function<void(Resources&, std::vector<ContentError>&)> run) {
  ContentChecks().push_back({std::move(name), std::move(run)});
  return true;
}

}  // namespace zarq
