#pragma once
// Reads object trees from content JSON into staged scene objects:
//
//   {"name": "Coin", "tag": "Collectible", "layer": 8, "shown": true,
//    "position": [0, 1, 5], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "DollarCollect", "enabled": true, "value": 5,
//                    "_keeper": "Level/DollarKeeper"}],
//    "children": [ ... ]}
//
// or an instance of another template with overrides of its root:
//
//   {"instance": "ZarqPlayer", "name": "Player", "position": [0, 0, 2],
//    "components": [{"type": "SwipeController", "speed": 4}]}
//
// A reference names an object by its path in the same file ("Level/Stage1/Start"), or a
// component of it ({"path": "Level/Player", "type": "Collider"}); null is none. Scene files
// may also name what is found scene-wide once their objects are in the scene:
// {"find": "GemKeeper"}, {"findTag": "Player"}, {"findType": "GameManager"}.
//
// A note for whoever reads the file goes under "//", in an object, a component or at the top
// of a scene, as a string or a list of strings; the game never reads it:
//   {"name": "Lamp", "//": "lights when the ball drops through the gate", ...}
#include <string>
#include <vector>

#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"

namespace zarq {

// The key of a note in content.
inline constexpr const char* kNoteKey = "//";

class ContentReader : public ReadContext {
 public:
  ContentReader(Resources& resources, std::string file, bool allowFinds);

  // Builds the given trees (a JSON array of objects); on error destroys what it built.
  std::vector<SceneObject*> ReadObjects(const Json& objects);
  std::vector<PendingFind> TakeFinds() { return std::move(finds_); }
  // A note is read past; only its form is checked.
  void CheckNote(const Json& item);

  void DeferReference(const Json& value, const TypeInfo* componentType,
                      std::function<bool(const Component&)> accepts,
                      std::function<void(Referable*)> assign) override;
  std::shared_ptr<Asset> LoadAsset(std::string_view name, const AssetType& type) override;

 private:
  struct Deferred {
    std::string pointer;
    std::string path;
    std::string typeName;
    const TypeInfo* componentType = nullptr;
    std::function<bool(const Component&)> accepts;
    std::function<void(Referable*)> assign;
  };

  SceneObject* ReadObject(const Json& value, SceneObject* parent);
  SceneObject* ReadInstance(const Json& value, SceneObject* parent);
  void ReadObjectKeys(const Json& value, SceneObject& object, bool instance);
  void ReadComponent(const Json& value, SceneObject& object, bool instance);
  void ResolveReferences(const std::vector<SceneObject*>& roots);
  Referable* Resolve(const Deferred& reference, const std::vector<SceneObject*>& roots);

  Resources& resources_;
  bool allowFinds_;
  std::vector<Deferred> deferred_;
  std::vector<PendingFind> finds_;
  Component* reading_ = nullptr;  // the component whose fields are being read
};

}  // namespace zarq
