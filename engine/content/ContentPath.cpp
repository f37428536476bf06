/*
 * Maps a resource path to its JSON file under the content root, first refusing bad spellings from
 * the text alone and then comparing the resolved location with the root.
 */
#include "engine/content/ContentPath.h"

#include <system_error>

namespace zarq {

std::optional<std::filesystem::path> ResolveContentFile(const std::filesystem::path& root,
                                                        std::string_view resource,
                                                        std::string* why) {
  auto refuse = [&](const char* reason) -> std::optional<std::filesystem::path> {
    if (why) *why = std::string("resource path \"") + std::string(resource) + "\" " + reason;
    return std::nullopt;
  };
  if (resource.empty()) return refuse("is empty");
  if (resource.front() == '/') return refuse("is absolute; name it from the content root");
  if (resource.find('\\') != std::string_view::npos) return refuse("has a backslash; use '/'");
  if (resource.find('\0') != std::string_view::npos) return refuse("has a NUL character");
  std::string_view rest = resource;
  while (true) {
    // "Levels/Lv7" is checked as "Levels", then "Lv7"; a doubled or trailing slash yields an empty
    // part.
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part.empty() || part == "." || part == "..")
      return refuse("has an empty, \".\" or \"..\" part");
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  std::error_code error;
  // Root and file both go through weakly_canonical so that they compare in the same form. It
  // tolerates a missing tail, so a returned path does not prove that the file exists.
  const std::filesystem::path base = std::filesystem::weakly_canonical(root, error);
  if (error) return refuse("cannot be resolved: the content root is unreadable");
  std::filesystem::path file = base / (std::string(resource) + ".json");
  // A link inside the content may not lead out of it.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
  if (error) return refuse("cannot be resolved");
  auto [rootEnd, fileIt] =
      std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
  // Reaching the root's end means all its parts lead the file's path. Comparing whole parts keeps
  // "/content2" from counting as inside "/content".
  if (rootEnd != base.end()) return refuse("resolves outside the content root");
  return resolved;
}

}  // namespace zarq
