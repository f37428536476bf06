/*
 * Evaluates a watch expression against the running world and gives the result as JSON.
 * EvaluateWatch splits the text at '#' and at dots, then tries the object's own values, component
 * types and asset types in that order. Fields are read through their type's description, and Walk
 * follows the remaining steps into the JSON. Bad expressions come back as an error value instead
 * of stopping the run, and things that do not exist at the moment read null.
 */
#include "app/SimWatch.h"

#include <optional>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/World.h"

namespace zarq {
namespace {

using Json = nlohmann::json;

Json Error(const std::string& why) {
  return Json{{"error", why}};
}

// Never returns an empty list: text without a dot, even empty text, gives one part. Callers rely
// on this when they read steps[0].
std::vector<std::string> SplitDots(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

// The length limit comes before stoul so that a long run of digits cannot overflow it; nine digits
// always fit an unsigned long.
bool IsIndex(const std::string& step, const Json& list) {
  return !step.empty() && step.find_first_not_of("0123456789") == std::string::npos &&
         step.size() < 10 && std::stoul(step) < list.size();
}

// The value after the steps from `first` on, or the error of the first step that is not there.
Json Walk(Json value, const std::vector<std::string>& steps, std::size_t first) {
  for (std::size_t i = first; i < steps.size(); ++i) {
    const std::string& step = steps[i];
    if (value.is_object() && value.contains(step)) {
      // The child lives inside the value being replaced, so it is copied out first.
      value = Json(value[step]);
    } else if (value.is_array() && IsIndex(step, value)) {
      value = Json(value[std::stoul(step)]);
    } else {
      return Error("no \"" + step + "\" in the value");
    }
  }
  return value;
}

// Recognises errors by shape alone, an object whose single key is "error".
bool IsError(const Json& value) {
  return value.is_object() && value.size() == 1 && value.contains("error");
}

// A field's value as written, unless a step goes past an asset reference: then the value with
// its assets opened.
Json WalkField(const FieldInfo& field, const void* self, const std::vector<std::string>& steps) {
  // Steps 0 and 1 are the type and the field, so the walk into the value starts at 2.
  Json value = Walk(field.write(self), steps, 2);
  if (!IsError(value) || !field.inspect) return value;
  Json opened = Walk(field.inspect(self), steps, 2);
  // If the opened form lacks the step too, the error from the plain value is the one reported.
  return IsError(opened) ? value : opened;
}

// Each coordinate as the shortest decimal that reads back as the same float, as fields are.
Json Vector(Vec3 value) {
  return Json::array(
      {Codec<float>::Write(value.x), Codec<float>::Write(value.y), Codec<float>::Write(value.z)});
}

std::optional<Json> TransformValue(const Transform& transform, const std::string& name) {
  if (name == "position") return Vector(transform.position());
  if (name == "rotation") return Vector(transform.eulerAngles());
  if (name == "localPosition") return Vector(transform.localPosition);
  if (name == "localRotation") return Vector(transform.localEulerAngles());
  if (name == "localScale") return Vector(transform.localScale);
  return std::nullopt;
}

// "shown", "self", "childCount" and "Transform...." of the object at `path`.
std::optional<Json> ObjectValue(World& world, const std::string& path,
                                const std::vector<std::string>& steps) {
  const std::string& what = steps[0];
  // A flag takes no further steps: "PATH#shown" is one, while "PATH#shown.x" is left to be looked
  // up as a type.
  const bool isFlag =
      steps.size() == 1 && (what == "shown" || what == "self" || what == "childCount");
  // No value here means the expression is not about the object itself and the caller goes on to
  // component types; a JSON null means it is, but the object is missing.
  if (!isFlag && what != "Transform") return std::nullopt;
  if (what == "Transform" && steps.size() < 2)
    return Error(
        "expected PATH#Transform.position, .rotation, .localPosition, .localRotation "
        "or .localScale");
  const SceneObject* object = world.FindByPath(path);
  if (!object) return Json(nullptr);
  if (what == "shown") return Json(object->shownInHierarchy());
  if (what == "self") return Json(object->shown());
  if (what == "childCount") return Json(object->children().size());
  std::optional<Json> value = TransformValue(object->transform(), steps[1]);
  if (!value) return Error("Transform has no " + steps[1]);
  // Further steps pick a coordinate: "Transform.position.1" walks on with "1" and gives y.
  return Walk(std::move(*value), steps, 2);
}

// With a path, the object's component is returned whether active or not; only the search without a
// path skips inactive ones.
Component* FindWatched(World& world, const std::string& path, const TypeInfo& type) {
  if (!path.empty()) {
    SceneObject* object = world.FindByPath(path);
    return object ? object->GetComponent(type) : nullptr;
  }
  for (Component* component : world.FindAll<Component>(false))
    if (component->isActive() && type.isInstance(*component)) return component;
  return nullptr;
}

Json ComponentValue(World& world, const std::string& path, const TypeInfo& type,
                    const std::vector<std::string>& steps) {
  Component* component = FindWatched(world, path, type);
  if (!component) return nullptr;
  // Looked up on the component's actual type, which may be more specific than the type named. The
  // self pointer below must come from that same type.
  const FieldInfo* field = component->type().FindField(steps[1]);
  // Any component can be switched off (a light, say) without a field of its own for it.
  if (!field && steps[1] == "enabled") return Walk(Json(component->enabled()), steps, 2);
  if (!field) return Error(steps[0] + " has no field " + steps[1]);
  return WalkField(*field, component->type().self(*component), steps);
}

Json AssetValue(World& world, const AssetType& type, const std::vector<std::string>& steps) {
  // The field is checked before the asset, so a wrong name is an error even while no such asset is
  // loaded.
  const FieldInfo* field = type.FindField(steps[1]);
  if (!field) return Error(steps[0] + " has no field " + steps[1]);
  const Resources* resources = world.FindService<Resources>();
  Asset* asset = resources ? resources->FindLoadedAsset(type) : nullptr;
  if (!asset) return nullptr;
  return WalkField(*field, type.self(*asset), steps);
}

}  // namespace

Json EvaluateWatch(World& world, const std::string& expression) {
  const std::size_t hash = expression.find('#');
  const bool hasPath = hash != std::string::npos;
  const std::string path = hasPath ? expression.substr(0, hash) : "";
  const std::vector<std::string> steps =
      SplitDots(hasPath ? expression.substr(hash + 1) : expression);
  // Must come before the length check below, since "PATH#shown" has a single step. An empty path,
  // as in "#Type.field", skips this and searches the whole world.
  if (hasPath && !path.empty())
    if (std::optional<Json> value = ObjectValue(world, path, steps)) return *value;
  if (steps.size() < 2)
    return Error(
        "expected Type.field, OBJECTPATH#Type.field or OBJECTPATH#shown, #self, "
        "#childCount, #Transform.position...");
  if (!hasPath && steps[0] == "Transform")
    return Error("a transform belongs to an object: PATH#Transform." + steps[1]);
  // A component type wins over an asset type of the same name.
  if (const TypeInfo* type = TypeRegistry::Instance().Find(steps[0]))
    return ComponentValue(world, path, *type, steps);
  if (const AssetType* asset = TypeRegistry::Instance().FindAsset(steps[0])) {
    if (hasPath) return Error(steps[0] + " is an asset type: watch it as " + steps[0] + ".field");
    return AssetValue(world, *asset, steps);
  }
  return Error("unknown component or asset type " + steps[0]);
}

}  // namespace zarq
