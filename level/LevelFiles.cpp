/*
 * Builds the level files one at a time and lends each root to the visitor. Only .json files
 * directly in the Levels folder count, and without that folder nothing is visited.
 */
#include "level/LevelFiles.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/content/Resources.h"

namespace zarq {

void ForEachLevel(
    Resources& resources,
    const std::function<void(const std::string& file, const SceneObject& root)>& visit) {
  const std::filesystem::path levels = resources.root() / "Levels";
  std::error_code failure;
  if (!std::filesystem::is_directory(levels, failure)) return;
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(levels, failure))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      paths.push_back("Levels/" + entry.path().stem().string());
  // Directory order is unspecified; sorting makes it repeatable, though as text: Lv10 comes before
  // Lv2.
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths) {
    std::vector<ContentError> readErrors;
    for (SceneObject* root : resources.BuildFile(path, false, readErrors, nullptr)) {
      visit(path + ".json", *root);
      // The root goes right after its visit, so the visitor must not keep pointers into it.
      resources.world().Destroy(*root);
    }
  }
}

}  // namespace zarq
