#include "app/Validate.h"

#include <algorithm>

#include "app/Platform.h"
#include "engine/content/ContentChecks.h"
#include "engine/content/Resources.h"
#include "engine/ui/UIBinding.h"

namespace zarq {

std::vector<ContentError> ValidateContent(const std::filesystem::path& content) {
  PlatformOptions options;
  options.content = content;
  std::unique_ptr<World> world = MakeWorld(options);
  Resources& resources = world->service<Resources>();
  std::vector<ContentError> errors;
  std::error_code failure;
  if (!std::filesystem::is_directory(content, failure)) {
    errors.push_back({content.string(), "", "no content folder here"});
    return errors;
  }
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content, failure)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::string relative = std::filesystem::relative(entry.path(), content).generic_string();
    files.push_back(relative.substr(0, relative.size() - 5));
  }
  std::sort(files.begin(), files.end());
  for (const std::string& path : files) {
    nlohmann::json json;
    if (!resources.ReadJson(path, json, errors)) continue;
    if (json.is_object() && json.contains("asset")) {
      const AssetType* type =
          json["asset"].is_string()
              ? TypeRegistry::Instance().FindAsset(json["asset"].get<std::string>())
              : nullptr;
      if (!type) {
        errors.push_back({path + ".json", "/asset", "unknown asset type"});
        continue;
      }
      resources.LoadAsset(path, *type, &errors);
      continue;
    }
    const bool scene = path.rfind("Scenes/", 0) == 0;
    for (SceneObject* root : resources.BuildFile(path, scene, errors, nullptr)) {
      CheckBindings(*root, path + ".json", errors);
      world->Destroy(*root);
    }
  }
  for (const ContentCheck& check : ContentChecks()) check.run(resources, errors);
  return errors;
}

}  // namespace zarq
