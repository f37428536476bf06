#pragma once
// `zarq validate`: every content file parses and every type, field and reference resolves,
// and the game's own checks on its data pass.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ReadContext.h"

namespace zarq {

std::vector<ContentError> ValidateContent(const std::filesystem::path& content);

}  // namespace zarq
