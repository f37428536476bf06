#pragma once
// What a control does when used: an ordered list of operations by name, each on a component
// of some object, with one optional argument. Content writes them:
//   "onClick": [{"target": "GameUI", "component": "UIManager", "operation": "NextLevelBtn"},
//               {"target": "ZarqPrefab/Black", "operation": "BlackIn", "argument": "Level"}]
// Without "component" the first component of the target that has the operation is called.
// A slider or toggle binding with "passValue" hands its new value over instead.
#include <string>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/content/ReadContext.h"

namespace zarq {

// Any JSON value, kept as written: a binding's argument is converted only when it is used.
template <>
struct Codec<nlohmann::json> {
  static std::string kind() { return "any value"; }
  static void Read(nlohmann::json& out, const nlohmann::json& value, ReadContext&) { out = value; }
  static nlohmann::json Write(const nlohmann::json& value) { return value; }
};

struct UIBinding {
  Ref<SceneObject> target;
  std::string component;
  std::string operation;
  nlohmann::json argument;
  bool passValue = false;
  static void Describe(RecordBuilder<UIBinding>& record);
};

// Runs the bindings in order. A binding whose target is gone does nothing; one that does not
// fit its target says so in the log, naming `source`, and the others still run.
void CallBindings(World& world, const std::vector<UIBinding>& bindings, const SceneObject& source,
                  const nlohmann::json& value = nullptr);

// What is wrong with one binding ("" when nothing is): no target, no such component or
// operation there, or an argument the operation cannot take.
std::string BindingProblem(const UIBinding& binding);

// Every binding of every control in the tree under `root`, hidden ones too, for
// `zarq validate`.
void CheckBindings(const SceneObject& root, const std::string& file,
                   std::vector<ContentError>& errors);

}  // namespace zarq
