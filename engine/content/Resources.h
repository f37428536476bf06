#pragma once
// Content by resource path: templates (object trees) and assets, loaded from the content
// root, cached, spawned as deep copies. Bad content fails soft: a tagged log line per error
// ("CONTENT: Levels/Lv3.json: /components/0/speed: expected a float") and nothing half-built.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ReadContext.h"
#include "engine/core/World.h"

namespace zarq {

// A reference in scene content that is found by a scene-wide lookup, once its tree is in the
// scene and again after every spawn until it is found.
struct PendingFind {
  enum class By { Name, Tag, Type };
  By by = By::Name;
  std::string key;
  const TypeInfo* componentType = nullptr;  // the referenced component's type, or nullptr
  std::function<bool(const Component&)> accepts;
  Ref<Component> owner;
  std::function<void(Referable*)> assign;
};

class Resources : public Service {
 public:
  Resources(World& world, std::filesystem::path contentRoot);

  const std::filesystem::path& root() const { return root_; }
  World& world() const { return world_; }

  // The template's original (staged, never live), or nullptr after logging why.
  // With `errors`, the reasons go there instead of the log.
  SceneObject* LoadTemplate(std::string_view path, std::vector<ContentError>* errors = nullptr);
  // A live copy of the template at `path` under `parent`, or nullptr after logging why.
  SceneObject* Spawn(std::string_view path, SceneObject* parent = nullptr);
  // A live copy of `original`: under `parent` with the original's local pose, or keeping
  // the original's world pose.
  SceneObject& Spawn(const SceneObject& original, SceneObject* parent = nullptr,
                     bool keepWorldPose = false);
  SceneObject& Spawn(const SceneObject& original, Vec3 position, Quat rotation,
                     SceneObject* parent = nullptr);
  // A staged copy, its references re-pointed into the copy.
  SceneObject& CloneStaged(const SceneObject& original, SceneObject* stagedParent);
  // Builds copies of `original` ahead, until `count` wait for it, so that as many spawns of it
  // while the game plays take one instead of building it: for what a level spawns as it is
  // played. A spawn past them builds its copy as before. They are copies of the original as it
  // is when they are built, and go with the loaded templates (ReleaseUnused).
  void KeepCopies(const SceneObject& original, std::size_t count);
  std::size_t keptCopies(const SceneObject& original) const;

  template <class T>
  AssetRef<T> LoadAsset(std::string_view path) {
    return AssetRef<T>(std::dynamic_pointer_cast<T>(LoadAsset(path, AssetTypeOf<T>(), nullptr)));
  }
  // Errors go to `errors` when given, else to the log.
  std::shared_ptr<Asset> LoadAsset(std::string_view path, const AssetType& type,
                                   std::vector<ContentError>* errors);

  // Reads a content file's JSON, or reports why not.
  bool ReadJson(std::string_view path, nlohmann::json& out, std::vector<ContentError>& errors);
  // Builds the trees of a scene or template file as staged objects. On any error nothing
  // is left built and `errors` says why.
  std::vector<SceneObject*> BuildFile(std::string_view path, bool scene,
                                      std::vector<ContentError>& errors,
                                      std::vector<PendingFind>* finds);
  // The same from JSON already read, `path` naming it in messages.
  std::vector<SceneObject*> BuildJson(std::string_view path, nlohmann::json json, bool scene,
                                      std::vector<ContentError>& errors,
                                      std::vector<PendingFind>* finds);
  // When the template at `path` is being read already, further up the chain of instances,
  // that chain ("A -> B -> A"): instancing it again would never end.
  std::optional<std::string> TemplateCycle(std::string_view path) const;

  // The first loaded asset of `type` in resource-path order, or nullptr.
  Asset* FindLoadedAsset(const AssetType& type) const;

  // Forgets loaded templates and the assets that nothing else holds.
  void ReleaseUnused();
  void AddPendingFinds(std::vector<PendingFind> finds);
  void ResolvePendingFinds();
  std::size_t pendingFindCount() const { return pendingFinds_.size(); }

  void ReportErrors(const std::vector<ContentError>& errors);
  // Every warning of the content read so far, each also logged when it was found.
  const std::vector<ContentError>& warnings() const { return warnings_; }
  // Logs a warning and keeps it with the others (the content checks add theirs).
  void ReportWarning(ContentError warning);

 private:
  std::shared_ptr<Asset> FindOrReadAsset(std::string_view path, std::vector<ContentError>& errors);
  // A kept copy of `original` if one waits, else a new one.
  SceneObject& TakeCopy(const SceneObject& original);
  // Tells the World how many components wait in the kept copies.
  void TellWaiting();
  template <class Placed>
  SceneObject& SpawnPlaced(const SceneObject& original, SceneObject* parent, const Placed& placed);

  struct Kept {
    Ref<const SceneObject> original;
    std::vector<Ref<SceneObject>> copies;
    World::ComponentRoom room;  // what one copy adds to the World's lists
  };

  World& world_;
  std::filesystem::path root_;
  std::map<const Asset*, const AssetType*> assetTypes_;
  std::map<std::string, Ref<SceneObject>, std::less<>> templates_;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
  std::vector<std::string> assetsLoading_;
  std::vector<std::string> templatesLoading_;
  std::vector<PendingFind> pendingFinds_;
  std::vector<Kept> kept_;
  std::vector<ContentError> warnings_;
};

}  // namespace zarq
