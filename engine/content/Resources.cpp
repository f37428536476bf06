/*
 * Turns content files into staged object trees and cached assets, and puts deep copies of the
 * trees into the world. A template path runs through LoadTemplate, BuildFile, ReadJson and
 * BuildJson to a staged original; a spawn then takes a waiting copy or clones one, hands it to
 * GoLive, places it in the callback and retries the waiting finds. Assets go through
 * FindOrReadAsset, which is entered again when a field names another asset. Two lists of the paths
 * being read catch templates and assets that contain themselves.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/content/ContentPath.h"
#include "engine/content/ContentReader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/JsonParse.h"

namespace zarq {
namespace {

// Reads an asset's fields; the key "asset" names its type.
class AssetReader : public ReadContext {
 public:
  AssetReader(Resources& resources, std::string file)
      : ReadContext(std::move(file)), resources_(resources) {}
  std::shared_ptr<Asset> LoadAsset(std::string_view name, const AssetType& type) override {
    std::vector<ContentError> errors;
    auto asset = resources_.LoadAsset(name, type, &errors);
    if (!asset)
      Error("the " + type.name + " asset \"" + std::string(name) + "\" could not be loaded" +
            (errors.empty() ? std::string() : ": " + errors.front().ToString()));
    return asset;
  }

 private:
  Resources& resources_;
};

// Originals and their copies, gathered while a tree is copied and sorted once before the
// references are re-pointed: a big level's copy would otherwise spend much of its time on the
// nodes of a map.
class CopyMap : public RefRemap {
 public:
  std::vector<std::pair<const SceneObject*, SceneObject*>> objects;
  std::vector<std::pair<const Component*, Component*>> components;
  // Must run after the last pair is added and before the first Map, because Find is a binary
  // search over the originals' addresses. std::less is used since plain < on unrelated pointers
  // has no guaranteed order.
  void Sort() {
    SortByOriginal(objects);
    SortByOriginal(components);
  }
  SceneObject* Map(SceneObject* original) const override { return Find(objects, original); }
  Component* Map(Component* original) const override { return Find(components, original); }

 private:
  template <class T>
  static void SortByOriginal(std::vector<std::pair<const T*, T*>>& pairs) {
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return std::less<const T*>()(a.first, b.first); });
  }
  template <class T>
  static T* Find(const std::vector<std::pair<const T*, T*>>& pairs, T* original) {
    auto found = std::lower_bound(
        pairs.begin(), pairs.end(), original,
        [](const auto& entry, const T* key) { return std::less<const T*>()(entry.first, key); });
    // An original outside the copied tree has no entry and comes back as it is, so a copied
    // reference to another object, or to nothing, keeps its value.
    return found != pairs.end() && found->first == original ? found->second : original;
  }
};

SceneObject& CopyTree(World& world, const SceneObject& original, SceneObject* parent,
                      CopyMap& map) {
  SceneObject& copy = world.CreateStagedObject(original.name, parent);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.SetShown(original.shown());
  copy.transform().localPosition = original.transform().localPosition;
  copy.transform().localRotation = original.transform().localRotation;
  copy.transform().localScale = original.transform().localScale;
  map.objects.emplace_back(&original, &copy);
  for (const auto& component : original.components()) {
    const TypeInfo& type = component->type();
    if (!type.clone) {
      world.log().Error("CONTENT: " + type.name + " cannot be copied; " + original.path() +
                        " is spawned without it");
      continue;
    }
    Component* made = &copy.AddComponent(type.clone(*component), type);
    map.components.emplace_back(component.get(), made);
  }
  for (const SceneObject* child : original.children()) CopyTree(world, *child, &copy, map);
  return copy;
}

// The first object in hierarchy order that is shown and matches. Lookups run while a tree is
// being linked into the scene, before its objects' shown-in-hierarchy flags are brought up to
// date, so this goes by the shown flags along the way down.
template <class Match>
SceneObject* FindShownIn(SceneObject& object, const Match& match) {
  if (!object.shown()) return nullptr;
  if (match(object)) return &object;
  for (SceneObject* child : object.children())
    if (SceneObject* found = FindShownIn(*child, match)) return found;
  return nullptr;
}

template <class Match>
SceneObject* FindShown(const World& world, const Match& match) {
  for (SceneObject* root : world.roots())
    if (SceneObject* found = FindShownIn(*root, match)) return found;
  return nullptr;
}

}  // namespace

Resources::Resources(World& world, std::filesystem::path contentRoot)
    : world_(world), root_(std::move(contentRoot)) {}

void Resources::ReportErrors(const std::vector<ContentError>& errors) {
  for (const ContentError& error : errors) world_.log().Error("CONTENT: " + error.ToString());
}

void Resources::ReportWarning(ContentError warning) {
  world_.log().Warning("CONTENT: " + warning.ToString());
  warnings_.push_back(std::move(warning));
}

// `out` is assigned as the last step, so the caller's value is untouched when resolving, opening
// or parsing fails. The first two failures leave the pointer empty, which prints as "/".
bool Resources::ReadJson(std::string_view path, nlohmann::json& out,
                         std::vector<ContentError>& errors) {
  const std::string file = std::string(path) + ".json";
  std::string why;
  auto resolved = ResolveContentFile(root_, path, &why);
  if (!resolved) {
    errors.push_back({file, "", why});
    return false;
  }
  std::ifstream stream(*resolved, std::ios::binary);
  if (!stream) {
    errors.push_back({file, "", "no such content file under " + root_.string()});
    return false;
  }
  std::stringstream text;
  text << stream.rdbuf();
  JsonParse parsed = ParseJson(text.str());
  if (!parsed.ok()) {
    errors.push_back({file, parsed.pointer, parsed.error});
    return false;
  }
  out = std::move(parsed.value);
  return true;
}

std::vector<SceneObject*> Resources::BuildFile(std::string_view path, bool scene,
                                               std::vector<ContentError>& errors,
                                               std::vector<PendingFind>* finds) {
  nlohmann::json json;
  if (!ReadJson(path, json, errors)) return {};
  return BuildJson(path, std::move(json), scene, errors, finds);
}

std::vector<SceneObject*> Resources::BuildJson(std::string_view path, nlohmann::json json,
                                               bool scene, std::vector<ContentError>& errors,
                                               std::vector<PendingFind>* finds) {
  const std::string file = std::string(path) + ".json";
  // Checked before the path goes on templatesLoading_, so this early return leaves nothing there
  // to take off.
  if (scene && (!json.is_object() || !json.contains("objects"))) {
    errors.push_back({file, "", "expected a scene: {\"objects\": [...]}"});
    return {};
  }
  ContentReader reader(*this, file, scene);
  // Kept while the file is read, so that an instance of a template being read is refused.
  templatesLoading_.emplace_back(path);
  std::vector<SceneObject*> roots;
  if (scene) {
    if (const auto note = json.find(std::string(kNoteKey)); note != json.end()) {
      ReadContext::Scope scope(reader, kNoteKey);
      reader.CheckNote(*note);
    }
    ReadContext::Scope scope(reader, "objects");
    roots = reader.ReadObjects(json["objects"]);
  } else {
    // Moved, not copied into the list: a big level's tree is most of the cost of reading it.
    nlohmann::json one = nlohmann::json::array();
    one.push_back(std::move(json));
    roots = reader.ReadObjects(one);
  }
  templatesLoading_.pop_back();
  // A template is one tree: its pointers start at the file's root, not at a list.
  const auto fixed = [scene](ContentError error) {
    // The single tree was read as element 0 of a list, so "/0/components/1/speed" becomes
    // "/components/1/speed", and a bare "/0" becomes empty, which stands for the file's root.
    // Scene pointers are left alone.
    if (!scene && error.pointer.rfind("/0", 0) == 0) error.pointer.erase(0, 2);
    return error;
  };
  for (const ContentError& error : reader.errors()) errors.push_back(fixed(error));
  for (const ContentError& warning : reader.warnings()) ReportWarning(fixed(warning));
  if (finds) *finds = reader.TakeFinds();
  return roots;
}

SceneObject* Resources::LoadTemplate(std::string_view path, std::vector<ContentError>* errorsOut) {
  auto cached = templates_.find(path);
  if (cached != templates_.end() && cached->second) return cached->second.get();
  std::vector<ContentError> errors;
  std::vector<SceneObject*> roots = BuildFile(path, false, errors, nullptr);
  // A template must give exactly one root and no errors. Otherwise nothing is cached, and the next
  // request reads the file again.
  if (!errors.empty() || roots.size() != 1) {
    if (errorsOut)
      errorsOut->insert(errorsOut->end(), errors.begin(), errors.end());
    else
      ReportErrors(errors);
    for (SceneObject* root : roots) world_.Destroy(*root);
    return nullptr;
  }
  templates_[std::string(path)] = Ref<SceneObject>(roots.front());
  return roots.front();
}

// templatesLoading_ works as a stack of the files being read, outermost first. With Level, A and B
// on it and A asked for, the chain starts at A and gives "A -> B -> A", leaving Level out.
std::optional<std::string> Resources::TemplateCycle(std::string_view path) const {
  const auto first = std::find(templatesLoading_.begin(), templatesLoading_.end(), path);
  if (first == templatesLoading_.end()) return std::nullopt;
  std::string chain;
  for (auto step = first; step != templatesLoading_.end(); ++step) chain += *step + " -> ";
  return chain + std::string(path);
}

SceneObject* Resources::Spawn(std::string_view path, SceneObject* parent) {
  SceneObject* original = LoadTemplate(path);
  return original ? &Spawn(*original, parent, false) : nullptr;
}

SceneObject& Resources::CloneStaged(const SceneObject& original, SceneObject* stagedParent) {
  CopyMap map;
  SceneObject& copy = CopyTree(world_, original, stagedParent, map);
  map.Sort();
  // A second pass, because a field may refer to an object that CopyTree reaches after the field's
  // owner; by now the map holds the whole tree.
  for (const auto& [from, to] : map.components)
    for (const FieldInfo& field : to->type().fields)
      if (field.remap) field.remap(to->type().self(*to), map);
  return copy;
}

template <class Placed>
SceneObject& Resources::SpawnPlaced(const SceneObject& original, SceneObject* parent,
                                    const Placed& placed) {
  SceneObject& copy = TakeCopy(original);
  SceneObject* const roots[] = {&copy};
  world_.GoLive(roots, parent, [&] {
    // The copy is placed ahead of the lookups, so a find that settles on it hands out an object
    // that is already where it belongs.
    placed(copy);
    ResolvePendingFinds();
  });
  return copy;
}

SceneObject& Resources::Spawn(const SceneObject& original, SceneObject* parent,
                              bool keepWorldPose) {
  // CopyTree has already copied the local pose, so nothing is left to place. With unrotated,
  // unscaled objects, a root at x = 5 spawned under a parent at x = 2 lands at 7 this way, and at
  // 5 when the world pose is kept.
  if (!keepWorldPose) return SpawnPlaced(original, parent, [](SceneObject&) {});
  const Vec3 position = original.transform().position();
  const Quat rotation = original.transform().rotation();
  return Spawn(original, position, rotation, parent);
}

SceneObject& Resources::Spawn(const SceneObject& original, Vec3 position, Quat rotation,
                              SceneObject* parent) {
  return SpawnPlaced(original, parent, [&](SceneObject& copy) {
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
  });
}

void Resources::KeepCopies(const SceneObject& original, std::size_t count) {
  auto kept = std::find_if(kept_.begin(), kept_.end(),
                           [&](const Kept& entry) { return entry.original.get() == &original; });
  if (kept == kept_.end()) {
    kept_.push_back({Ref<const SceneObject>(&original), {}, World::RoomFor(original, 1)});
    kept = std::prev(kept_.end());
  }
  // `count` is a total, not an addition: with 3 waiting, asking for 5 builds 2 more and asking for
  // 2 does nothing.
  if (kept->copies.size() >= count) return;
  const std::size_t more = count - kept->copies.size();
  kept->copies.reserve(count);
  // Taken from the back: the first built goes first.
  std::vector<Ref<SceneObject>> built;
  built.reserve(more);
  for (std::size_t i = 0; i < more; ++i) built.emplace_back(&CloneStaged(original, nullptr));
  // With X waiting and b1, b2 built, the list becomes b2, b1, X and spawns take X, b1, b2: older
  // copies go first, then the new ones in the order they were built.
  kept->copies.insert(kept->copies.begin(), built.rbegin(), built.rend());
  TellWaiting();
}

// Sums the kept entries anew instead of adjusting a running total: a copy that adds 2 to the frame
// list, with 3 waiting, gives 6. It has to run after any change to the kept copies, or the World
// goes on with the old figure.
void Resources::TellWaiting() {
  World::ComponentRoom room;
  for (const Kept& entry : kept_) {
    const std::size_t copies = entry.copies.size();
    room.all += entry.room.all * copies;
    room.frame += entry.room.frame * copies;
    room.physicsStep += entry.room.physicsStep * copies;
    room.afterFrame += entry.room.afterFrame * copies;
  }
  world_.SetWaitingComponents(room);
}

std::size_t Resources::keptCopies(const SceneObject& original) const {
  for (const Kept& entry : kept_)
    if (entry.original.get() == &original) return entry.copies.size();
  return 0;
}

SceneObject& Resources::TakeCopy(const SceneObject& original) {
  for (Kept& entry : kept_) {
    if (entry.original.get() != &original) continue;
    // Copies that are gone or already live are dropped until a usable one turns up; when none is
    // left, the spawn builds its own. The Ref is copied out before pop_back, which destroys the
    // element.
    while (!entry.copies.empty()) {
      Ref<SceneObject> copy = entry.copies.back();
      entry.copies.pop_back();
      TellWaiting();
      if (copy && !copy->live()) return *copy;
    }
    break;
  }
  return CloneStaged(original, nullptr);
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path, const AssetType& type,
                                            std::vector<ContentError>* errorsOut) {
  std::vector<ContentError> errors;
  std::shared_ptr<Asset> asset = FindOrReadAsset(path, errors);
  const std::string file = std::string(path) + ".json";
  // Types are compared by address, so the asset must have been read as exactly `type`. A mismatch
  // fails this request but leaves the asset cached for one that asks for its own type.
  if (asset && assetTypes_[asset.get()] != &type) {
    errors.push_back({file, "/asset", "expected a " + type.name + " asset"});
    asset = nullptr;
  }
  if (!errors.empty()) {
    if (errorsOut)
      errorsOut->insert(errorsOut->end(), errors.begin(), errors.end());
    else
      ReportErrors(errors);
    return nullptr;
  }
  return asset;
}

std::shared_ptr<Asset> Resources::FindOrReadAsset(std::string_view path,
                                                  std::vector<ContentError>& errors) {
  if (auto cached = assets_.find(path); cached != assets_.end()) return cached->second;
  const std::string file = std::string(path) + ".json";
  // Reading a field can come back here through AssetReader. When A names B and B names A, the
  // second request for A finds it still on the list and fails instead of recursing without end.
  if (std::find(assetsLoading_.begin(), assetsLoading_.end(), path) != assetsLoading_.end()) {
    errors.push_back({file, "", "the asset refers to itself through other assets"});
    return nullptr;
  }
  nlohmann::json json;
  if (!ReadJson(path, json, errors)) return nullptr;
  const auto named = json.is_object() ? json.find("asset") : json.end();
  if (named == json.end() || !named->is_string()) {
    errors.push_back({file, "", "expected an asset: {\"asset\": \"TypeName\", ...fields}"});
    return nullptr;
  }
  const AssetType* type = TypeRegistry::Instance().FindAsset(named->get<std::string>());
  if (!type) {
    errors.push_back({file, "/asset", "unknown asset type \"" + named->get<std::string>() + "\""});
    return nullptr;
  }
  // Added after the last early return above and taken off right after ReadFields, before the
  // errors are looked at, so a read that ends in errors does not block later ones.
  assetsLoading_.emplace_back(path);
  AssetReader reader(*this, file);
  std::shared_ptr<Asset> made = type->create();
  made->name = std::string(path);
  nlohmann::json fields = json;
  fields.erase("asset");
  ReadFields(type->fields, type->self(*made), fields, reader, type->name);
  assetsLoading_.pop_back();
  for (const ContentError& warning : reader.warnings()) ReportWarning(warning);
  if (reader.failed()) {
    errors.insert(errors.end(), reader.errors().begin(), reader.errors().end());
    return nullptr;
  }
  // Cached after a read without errors; a failed one is tried again at the next request. Both maps
  // are filled together, because the type is looked up by the asset's address.
  assets_[std::string(path)] = made;
  assetTypes_[made.get()] = type;
  return made;
}

Asset* Resources::FindLoadedAsset(const AssetType& type) const {
  for (const auto& [path, asset] : assets_) {
    const auto known = assetTypes_.find(asset.get());
    if (known != assetTypes_.end() && known->second == &type) return asset.get();
  }
  return nullptr;
}

void Resources::ReleaseUnused() {
  std::vector<SceneObject*> unused;
  // Collected before kept_ is cleared, as that drops the Refs. A copy that went live is passed
  // over.
  for (Kept& entry : kept_)
    for (const Ref<SceneObject>& copy : entry.copies)
      if (copy && !copy->live()) unused.push_back(copy.get());
  kept_.clear();
  TellWaiting();
  world_.DestroyStaged(unused);
  for (auto& [path, original] : templates_)
    if (original) world_.Destroy(*original);
  templates_.clear();
  std::erase_if(assets_, [&](const auto& entry) {
    // A count of 1 means the cache is the sole holder. Assets come after the copies and templates,
    // whose components may hold some. The type entry goes too, so no key is left for a destroyed
    // asset.
    if (entry.second.use_count() != 1) return false;
    assetTypes_.erase(entry.second.get());
    return true;
  });
}

void Resources::AddPendingFinds(std::vector<PendingFind> finds) {
  for (PendingFind& find : finds) pendingFinds_.push_back(std::move(find));
}

void Resources::ResolvePendingFinds() {
  std::erase_if(pendingFinds_, [&](PendingFind& find) {
    // Returning true drops the find. One whose owner is gone is dropped without a call, as there
    // is nothing left to assign to.
    if (!find.owner) return true;
    Referable* target = nullptr;
    // Turns the object found into what the field refers to: the object itself, or its first
    // accepted component. If the first shown match has no such component, the find goes on
    // waiting.
    auto pick = [&](SceneObject* object) -> Referable* {
      if (!object) return nullptr;
      if (!find.componentType) return object;
      for (const auto& component : object->components())
        if (find.accepts(*component)) return component.get();
      return nullptr;
    };
    switch (find.by) {
      case PendingFind::By::Name:
        target = pick(FindShown(world_, [&](SceneObject& o) { return o.name == find.key; }));
        break;
      case PendingFind::By::Tag:
        target = pick(FindShown(world_, [&](SceneObject& o) { return o.tag == find.key; }));
        break;
      case PendingFind::By::Type: {
        const TypeInfo* type = TypeRegistry::Instance().Find(find.key);
        // The matcher does the work here and the returned object is not used. The first enabled
        // instance of the type ends the search, even when the field does not accept it and
        // `target` stays null. An unknown type name matches nothing.
        FindShown(world_, [&](SceneObject& object) {
          for (const auto& component : object.components())
            if (type && type->isInstance(*component) && component->enabled()) {
              target = find.componentType ? (find.accepts(*component) ? component.get() : nullptr)
                                          : static_cast<Referable*>(&object);
              return true;
            }
          return false;
        });
        break;
      }
    }
    // Not finding a target is no error: the entry stays for the next try. `assign` therefore gets
    // a real target, and the entry is erased after the call.
    if (!target) return false;
    find.assign(target);
    return true;
  });
}

}  // namespace zarq
