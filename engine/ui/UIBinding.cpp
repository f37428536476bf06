#include "engine/ui/UIBinding.h"

#include "engine/core/Invoke.h"
#include "engine/core/World.h"
#include "engine/ui/UISelectable.h"

namespace zarq {

void UIBinding::Describe(RecordBuilder<UIBinding>& record) {
  record.Field("target", &UIBinding::target)
      .Field("component", &UIBinding::component)
      .Field("operation", &UIBinding::operation)
      .Field("argument", &UIBinding::argument)
      .Field("passValue", &UIBinding::passValue);
}

namespace {

struct Bound {
  Component* component = nullptr;
  const Operation* operation = nullptr;
};

Bound FindBound(const SceneObject& target, const UIBinding& binding) {
  for (const auto& component : target.components()) {
    if (!binding.component.empty() && component->type().name != binding.component) continue;
    if (const Operation* operation = component->type().FindOperation(binding.operation))
      return {component.get(), operation};
  }
  return {};
}

bool ParamFits(const OperationParam& param, const nlohmann::json& arg) {
  switch (param.kind) {
    case ArgKind::Bool:
      return arg.is_boolean();
    case ArgKind::Int:
      return arg.is_number_integer();
    case ArgKind::Float:
      return arg.is_number();
    case ArgKind::String:
      return arg.is_string();
    case ArgKind::Enum:
      return (arg.is_string() && param.enumeration->ValueOf(arg.get<std::string>())) ||
             (arg.is_number_integer() && param.enumeration->NameOf(arg.get<int>()));
    case ArgKind::Object:
      return arg.is_null() || arg.is_string();
    case ArgKind::None:
    case ArgKind::Several:
      break;
  }
  return arg.is_null();
}

// One parameter takes its argument as it stands, several take a list of as many.
bool ArgumentFits(const Operation& operation, const nlohmann::json& arg) {
  const std::vector<OperationParam>& params = operation.params;
  if (params.empty()) return arg.is_null();
  if (params.size() == 1) return ParamFits(params[0], arg);
  if (!arg.is_array() || arg.size() != params.size()) return false;
  for (std::size_t i = 0; i < params.size(); ++i)
    if (!ParamFits(params[i], arg[i])) return false;
  return true;
}

// Built by appending: GCC 12's optimiser warns falsely on a short literal put in front of a
// string (`"\"" + path`), which -Werror turns into a failed release build.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string Named(const UIBinding& binding) {
  return (binding.component.empty() ? "" : binding.component + ".") + binding.operation;
}

}  // namespace

std::string BindingProblem(const UIBinding& binding) {
  if (binding.operation.empty()) return "a binding names no operation";
  if (!binding.target) return "the binding of " + Named(binding) + " has no target object";
  const Bound bound = FindBound(*binding.target, binding);
  if (!bound.operation)
    return Quoted(binding.target->path()) + " has no component with the operation " +
           Named(binding);
  if (binding.passValue) return "";
  if (!ArgumentFits(*bound.operation, binding.argument))
    return Named(binding) + " on " + Quoted(binding.target->path()) + " cannot take the argument " +
           binding.argument.dump();
  return "";
}

void CallBindings(World& world, const std::vector<UIBinding>& bindings, const SceneObject& source,
                  const nlohmann::json& value) {
  // By index, re-reading the list: a binding may hide or destroy the control that runs it
  // (destruction waits for the end of the frame) or change its bindings. A press copies
  // nothing, and the source is named only when something is wrong.
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const UIBinding& binding = bindings[i];
    if (!binding.target) continue;
    const Bound bound = FindBound(*binding.target, binding);
    std::string why;
    if (!bound.operation) {
      why = BindingProblem(binding);
    } else {
      const nlohmann::json& argument = binding.passValue ? value : binding.argument;
      InvokeOperation(*bound.component, *bound.operation, argument, world, &why);
    }
    if (!why.empty()) world.log().Error("UI: " + source.path() + ": " + why);
  }
}

void CheckBindings(const SceneObject& root, const std::string& file,
                   std::vector<ContentError>& errors) {
  for (const UISelectable* control : root.GetComponentsInChildren<UISelectable>(true))
    for (const std::vector<UIBinding>* list : control->bindingLists())
      for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string problem = BindingProblem((*list)[i]);
        if (problem.empty()) continue;
        std::string where = "/";
        where += control->object().path();
        where += "#" + control->type().name + "/" + std::to_string(i);
        errors.push_back({file, where, problem});
      }
}

}  // namespace zarq
