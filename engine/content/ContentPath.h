#pragma once
// Resource paths ("Levels/Lv7") name files under the content root and nothing else.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zarq {

// The file `<root>/<resource>.json`, or nothing (and `why` says so) when the path is
// absolute, has empty, "." or ".." parts or backslashes, or resolves outside the root.
std::optional<std::filesystem::path> ResolveContentFile(const std::filesystem::path& root,
                                                        std::string_view resource,
                                                        std::string* why);

}  // namespace zarq
