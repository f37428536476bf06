#include "app/Validate.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/Platform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/ContentChecks.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UIBinding.h"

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

std::string EventPointer(std::size_t state, std::size_t event) {
  return "/states/" + std::to_string(state) + "/events/" + std::to_string(event) + "/operation";
}

// Each event of a controller is reported once, however many objects share the controller.
class EventNames {
 public:
  explicit EventNames(std::vector<ContentError>& errors) : errors_(errors) {}

  // A controller on its own: every event must name an operation some component has.
  void CheckController(const std::string& path, const AnimatorController& controller) {
    static const std::vector<const TypeInfo*> everyType = TypeRegistry::Instance().all();
    Check(path, controller, everyType, "any component");
  }

  // Where a controller animates an object, its events call that object's components.
  void CheckObject(const std::string& file, const SceneObject& object) {
    if (const Animator* animator = object.GetComponent<Animator>();
        animator && animator->controller) {
      std::vector<const TypeInfo*> receivers;
      for (const auto& component : object.components()) receivers.push_back(&component->type());
      Check(animator->controller.name(), *animator->controller, receivers,
            "the components of \"" + object.path() + "\" in " + file);
    }
    for (const SceneObject* child : object.children()) CheckObject(file, *child);
  }

 private:
  void Check(const std::string& path, const AnimatorController& controller,
             const std::vector<const TypeInfo*>& receivers, const std::string& receiversText) {
    const std::string file = path + ".json";
    for (std::size_t s = 0; s < controller.states.size(); ++s)
      for (std::size_t e = 0; e < controller.states[s].events.size(); ++e) {
        const std::string pointer = EventPointer(s, e);
        if (reported_.count({file, pointer})) continue;
        if (!CheckOperationName(controller.states[s].events[e].operation, receivers, receiversText,
                                file, pointer, errors_))
          reported_.insert({file, pointer});
      }
  }

  std::vector<ContentError>& errors_;
  std::set<std::pair<std::string, std::string>> reported_;
};

}  // namespace

std::vector<ContentError> ValidateContent(const std::filesystem::path& content) {
  return ValidateContent(content, nullptr);
}

std::vector<ContentError> ValidateContent(const std::filesystem::path& content,
                                          std::vector<ContentError>* warnings) {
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
  EventNames eventNames(errors);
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
      auto asset = resources.LoadAsset(path, *type, &errors);
      if (auto* controller = dynamic_cast<const AnimatorController*>(asset.get()))
        eventNames.CheckController(path, *controller);
      continue;
    }
    const bool scene = path.rfind("Scenes/", 0) == 0;
    // All of a file's roots stand while any is checked: a control may bind an earlier root.
    const std::vector<SceneObject*> roots = resources.BuildFile(path, scene, errors, nullptr);
    for (SceneObject* root : roots) {
      CheckBindings(*root, path + ".json", errors);
      eventNames.CheckObject(path + ".json", *root);
    }
    for (SceneObject* root : roots) world->Destroy(*root);
  }
  for (const ContentCheck& check : ContentChecks()) check.run(resources, errors);
  // The game's checks read templates again; a warning of a file read twice is said once.
  if (warnings) {
    warnings->clear();
    std::set<std::string> said;
    for (const ContentError& warning : resources.warnings())
      if (said.insert(warning.ToString()).second) warnings->push_back(warning);
  }
  return errors;
}

}  // namespace zarq
