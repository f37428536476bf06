#include "app/Validate.h"

#include <algorithm>

#include "app/Platform.h"
#include "engine/content/ContentChecks.h"
#include "engine/content/Resources.h"

namespace zarq {
namespace {

namespace fs = std::filesystem;

// The resource paths of every .json file under `dir`, sorted. What cannot be walked (a folder
// that cannot be read, a link that loops or leads nowhere) is one error naming it, and the walk
// goes on. Linked folders are not entered, so a link to a parent cannot send it round forever.
void CollectContentFiles(const fs::path& dir, const std::string& prefix,
                         std::vector<std::string>& files, std::vector<ContentError>& errors) {
  std::error_code failure;
  fs::directory_iterator entries(dir, failure);
  for (; !failure && entries != fs::directory_iterator(); entries.increment(failure)) {
    const fs::directory_entry& entry = *entries;
    const std::string name = prefix + entry.path().filename().string();
    std::error_code kind;
    const fs::file_status link = entry.symlink_status(kind);
    if (!kind && fs::is_directory(link)) {
      CollectContentFiles(entry.path(), name + "/", files, errors);
      continue;
    }
    if (entry.path().extension() != ".json") continue;
    const fs::file_status target = entry.status(kind);
    if (kind || !fs::is_regular_file(target)) {
      errors.push_back(
          {name, "",
           kind ? "cannot be read: " + kind.message() : "is not a file (a link to a folder?)"});
      continue;
    }
    files.push_back(name.substr(0, name.size() - 5));
  }
  if (failure)
    errors.push_back({prefix.empty() ? dir.string() : prefix, "",
                      "this folder cannot be read: " + failure.message()});
}

std::vector<std::string> ContentFiles(const fs::path& content, std::vector<ContentError>& errors) {
  std::vector<std::string> files;
  CollectContentFiles(content, "", files, errors);
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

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
  std::vector<std::string> files = ContentFiles(content, errors);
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
    for (SceneObject* root : resources.BuildFile(path, scene, errors, nullptr))
      world->Destroy(*root);
  }
  for (const ContentCheck& check : ContentChecks()) check.run(resources, errors);
  return errors;
}

}  // namespace zarq
