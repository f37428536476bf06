#pragma once
// `zarq validate`: every content file parses and every type, field and reference resolves,
// every operation that content names exists where it will be called, and the game's own
// checks on its data pass.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ReadContext.h"

namespace zarq {

std::vector<ContentError> ValidateContent(const std::filesystem::path& content);
// The same, also handing back what content may hold but a designer should look at (a
// number that is none of its enumeration's values, say).
std::vector<ContentError> ValidateContent(const std::filesystem::path& content,
                                          std::vector<ContentError>* warnings);

}  // namespace zarq
