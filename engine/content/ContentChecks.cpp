/*
 * Holds the registered content checks and a helper that tests whether an operation name exists on
 * its receivers.
 */
#include "engine/content/ContentChecks.h"

#include <algorithm>

#include "engine/content/TypeInfo.h"

namespace zarq {

std::vector<ContentCheck>& ContentChecks() {
  // A function-local static is built on first use, so static initializers in other source files
  // can register checks in whatever order they run.
  static std::vector<ContentCheck> checks;
  return checks;
}

bool AddContentCheck(std::string name,
                     std::function<void(Resources&, std::vector<ContentError>&)> run) {
  ContentChecks().push_back({std::move(name), std::move(run)});
  // The value carries no result; it lets ZARQ_CONTENT_CHECK register a check by initializing a
  // static.
  return true;
}

bool CheckOperationName(std::string_view operation, const std::vector<const TypeInfo*>& receivers,
                        std::string_view receiversText, const std::string& file,
                        const std::string& pointer, std::vector<ContentError>& errors) {
  const bool found = std::any_of(receivers.begin(), receivers.end(), [&](const TypeInfo* type) {
    // Null receivers are tolerated and do not match.
    return type && type->FindOperation(operation);
  });
  if (found) return true;
  std::string message = operation.empty() ? std::string("names no operation")
                                          : "no operation \"" + std::string(operation) + "\" on " +
                                                std::string(receiversText);
  errors.push_back({file, pointer, std::move(message)});
  return false;
}

}  // namespace zarq
