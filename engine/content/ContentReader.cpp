/*
 * Builds staged scene objects from parsed JSON, recording errors and reading on where it can.
 * ReadObjects walks the tree: an object is created, or cloned from a template, then its keys are
 * applied, with components and children read on the way. A reference may name an object that comes
 * later in the file, so DeferReference queues it and ResolveReferences assigns it once the whole
 * tree stands. Scene-wide lookups are only collected in finds_. If the read has failed by the end,
 * the roots are destroyed and the caller gets an empty list.
 */
#include "engine/content/ContentReader.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Layers.h"

namespace zarq {
namespace {
// A key added here also needs a branch in ReadObjectKeys. "instance" has none because ReadInstance
// has already used it by then.
constexpr const char* kObjectKeys[] = {"name",     "tag",   "layer",      "shown",    "position",
                                       "rotation", "scale", "components", "children", "instance"};

bool IsObjectKey(std::string_view key) {
  return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys);
}

// JSON has no comments, so a reader of the file gets its notes under this key instead.
bool IsNote(const Json& item) {
  if (item.is_string()) return true;
  // An empty list passes too, since all_of holds when there is nothing to test.
  return item.is_array() &&
         std::all_of(item.begin(), item.end(), [](const Json& line) { return line.is_string(); });
}
}  // namespace

void ContentReader::CheckNote(const Json& item) {
  if (!IsNote(item)) Error("a note (\"//\") is text: a string or a list of strings");
}

ContentReader::ContentReader(Resources& resources, std::string file, bool allowFinds)
    : ReadContext(std::move(file)), resources_(resources), allowFinds_(allowFinds) {}

std::vector<SceneObject*> ContentReader::ReadObjects(const Json& objects) {
  std::vector<SceneObject*> roots;
  if (!objects.is_array()) {
    Error("expected a list of objects");
    return roots;
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    Scope scope(*this, std::to_string(i));
    // An object that could not be made gives null and has recorded its error; the loop goes on so
    // the remaining objects are checked in the same pass.
    if (SceneObject* root = ReadObject(objects[i], nullptr)) roots.push_back(root);
  }
  // References wait for a read without errors, as an object that failed to read would otherwise be
  // reported again as a missing target.
  if (!failed()) ResolveReferences(roots);
  if (failed()) {
    // All or nothing: the roots that did read go as well, and finds_ is emptied because its
    // entries belong to components of these objects.
    for (SceneObject* root : roots) resources_.world().Destroy(*root);
    roots.clear();
    finds_.clear();
  }
  return roots;
}

SceneObject* ContentReader::ReadObject(const Json& value, SceneObject* parent) {
  if (!value.is_object()) {
    Error("expected an object with a \"name\" (or an \"instance\" of a template)");
    return nullptr;
  }
  // Tested before "name", so an instance may leave its name out and keep the one its copy came
  // with.
  if (value.contains("instance")) return ReadInstance(value, parent);
  const auto name = value.find("name");
  if (name == value.end() || !name->is_string()) {
    Error("expected a \"name\" (a string) for this object");
    return nullptr;
  }
  SceneObject& object = resources_.world().CreateStagedObject(name->get<std::string>(), parent);
  // A root with errors in its keys is still returned, so that ReadObjects has it in its list to
  // destroy.
  ReadObjectKeys(value, object, false);
  return &object;
}

SceneObject* ContentReader::ReadInstance(const Json& value, SceneObject* parent) {
  const Json& path = value["instance"];
  if (!path.is_string()) {
    Scope scope(*this, "instance");
    Error("expected the resource path of a template, e.g. \"ZarqPlayer\"");
    return nullptr;
  }
  // The cycle check must come before the load, because a template that contains itself has no
  // finite expansion.
  if (std::optional<std::string> cycle = resources_.TemplateCycle(path.get<std::string>())) {
    Scope scope(*this, "instance");
    Error("the template \"" + path.get<std::string>() + "\" instances itself: " + *cycle);
    return nullptr;
  }
  // Kept apart from this reader's own errors: a failed load becomes a single error at "instance"
  // that quotes the first of them.
  std::vector<ContentError> errors;
  SceneObject* original = resources_.LoadTemplate(path.get<std::string>(), &errors);
  if (!original) {
    Scope scope(*this, "instance");
    Error("the template \"" + path.get<std::string>() + "\" could not be loaded" +
          (errors.empty() ? std::string() : ": " + errors.front().ToString()));
    return nullptr;
  }
  SceneObject& copy = resources_.CloneStaged(*original, parent);
  // The keys given here act on the finished copy as overrides; what they leave out stays as
  // cloned.
  ReadObjectKeys(value, copy, true);
  return &copy;
}

// Applies the keys in the order the JSON value yields them. `instance` matters only for
// components, which may then override existing ones; "children" creates further objects under this
// one in both cases and does not edit those a template brought along.
void ContentReader::ReadObjectKeys(const Json& value, SceneObject& object, bool instance) {
  for (const auto& [key, item] : value.items()) {
    Scope scope(*this, key);
    if (key == kNoteKey) {
      CheckNote(item);
    } else if (!IsObjectKey(key)) {
      Error("an object has no key \"" + key +
            "\" (it takes name, tag, layer, shown, position, rotation, scale, components, "
            "children, instance, and \"//\" for a note)");
    } else if (key == "name") {
      Codec<std::string>::Read(object.name, item, *this);
    } else if (key == "tag") {
      Codec<std::string>::Read(object.tag, item, *this);
    } else if (key == "layer") {
      ReadLayer(object.layer, item, *this);
    } else if (key == "shown") {
      bool shown = object.shown();
      Codec<bool>::Read(shown, item, *this);
      object.SetShown(shown);
    } else if (key == "position") {
      Codec<Vec3>::Read(object.transform().localPosition, item, *this);
    } else if (key == "rotation") {
      // Unlike position and scale, rotation has no field to read into here: the current Euler
      // angles, in degrees, go into a local and are set back after the read.
      Vec3 degrees = object.transform().localEulerAngles();
      Codec<Vec3>::Read(degrees, item, *this);
      object.transform().SetLocalEulerAngles(degrees);
    } else if (key == "scale") {
      Codec<Vec3>::Read(object.transform().localScale, item, *this);
    } else if (key == "components") {
      if (!item.is_array()) {
        Error("expected a list of components");
        continue;
      }
      for (std::size_t i = 0; i < item.size(); ++i) {
        Scope index(*this, std::to_string(i));
        ReadComponent(item[i], object, instance);
      }
    } else if (key == "children") {
      if (!item.is_array()) {
        Error("expected a list of child objects");
        continue;
      }
      for (std::size_t i = 0; i < item.size(); ++i) {
        Scope index(*this, std::to_string(i));
        // The result can be ignored: the child is created under `object`, and a failure has
        // already recorded its error.
        ReadObject(item[i], &object);
      }
    }
  }
}

void ContentReader::ReadComponent(const Json& value, SceneObject& object, bool instance) {
  const auto typeName = value.is_object() ? value.find("type") : value.end();
  // The order of these tests matters: `typeName` is dereferenced only once it is known to point at
  // an entry.
  if (!value.is_object() || typeName == value.end() || !typeName->is_string()) {
    Error("expected a component: an object with a \"type\" (a string)");
    return;
  }
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName->get<std::string>());
  if (!type) {
    Scope scope(*this, "type");
    Error("unknown component type \"" + typeName->get<std::string>() + "\"");
    return;
  }
  // An instance's override sets the fields of the component it already has.
  Component* component = instance ? object.GetComponent(*type) : nullptr;
  // Only an exact type match is overridden. If the lookup returns a component of some other type,
  // one of the named type is added instead.
  if (component && &component->type() != type) component = nullptr;
  if (!component) {
    // Tested only when a component has to be added, so an existing one of such a type can still
    // have its fields overridden.
    if (!type->create) {
      Error("the component type \"" + type->name + "\" cannot be made from content");
      return;
    }
    component = &object.AddComponent(*type);
  }
  // Reading a field can lead to DeferReference, which makes this component the owner of a
  // scene-wide lookup. It is reset after the last field so no later read picks up the wrong owner.
  reading_ = component;
  for (const auto& [key, item] : value.items()) {
    if (key == "type") continue;
    Scope scope(*this, key);
    if (key == kNoteKey) {
      CheckNote(item);
      continue;
    }
    if (key == "enabled") {
      bool enabled = component->enabled();
      Codec<bool>::Read(enabled, item, *this);
      component->SetEnabled(enabled);
      continue;
    }
    const FieldInfo* field = type->FindField(key);
    if (!field) {
      Error(type->name + " has no field \"" + key + "\"");
      continue;
    }
    field->read(type->self(*component), item, *this);
  }
  reading_ = nullptr;
}

// Null is assigned at once. A string, or an object with "path" and perhaps "type", is queued for
// ResolveReferences; an object whose single key is find, findTag or findType goes to finds_
// instead.
void ContentReader::DeferReference(const Json& value, const TypeInfo* componentType,
                                   std::function<bool(const Component&)> accepts,
                                   std::function<void(Referable*)> assign) {
  if (value.is_null()) {
    assign(nullptr);
    return;
  }
  // The pointer is saved now, because the reader has moved on by the time Resolve may have to
  // report an error for this place.
  Deferred reference{pointer(), "", "", componentType, std::move(accepts), std::move(assign)};
  if (value.is_string()) {
    reference.path = value.get<std::string>();
  } else if (value.is_object() && value.contains("path") && value["path"].is_string()) {
    reference.path = value["path"].get<std::string>();
    for (const auto& [key, item] : value.items()) {
      if (key == "type" && item.is_string())
        reference.typeName = item.get<std::string>();
      else if (key != "path")
        Error("a reference takes \"path\" and \"type\" only, not \"" + key + "\"");
    }
  } else if (value.is_object() && value.size() == 1 &&
             (value.contains("find") || value.contains("findTag") || value.contains("findType"))) {
    // A lookup is stored with its owner, so it is refused when no component is being read, even
    // where lookups are allowed.
    if (!allowFinds_ || !reading_) {
      Error("scene-wide lookups (find, findTag, findType) belong in scene files");
      return;
    }
    // Copied out: the iteration proxy is a temporary, and so is what it dereferences to.
    const std::string key = value.begin().key();
    const Json& item = value.begin().value();
    if (!item.is_string()) {
      Error("expected the name, tag or type to look up, as a string");
      return;
    }
    PendingFind find;
    find.by = key == "find"      ? PendingFind::By::Name
              : key == "findTag" ? PendingFind::By::Tag
                                 : PendingFind::By::Type;
    find.key = item.get<std::string>();
    find.componentType = componentType;
    find.accepts = reference.accepts;
    find.owner = Ref<Component>(reading_);
    find.assign = reference.assign;
    // A type name can be checked against the registry right away; names and tags are queued
    // unchecked.
    if (find.by == PendingFind::By::Type && !TypeRegistry::Instance().Find(find.key))
      Error("unknown component type \"" + find.key + "\" to look up");
    else
      finds_.push_back(std::move(find));
    return;
  } else {
    Error("expected a reference: a path \"Root/Child\", {\"path\": ..., \"type\": ...} or null");
    return;
  }
  deferred_.push_back(std::move(reference));
}

std::shared_ptr<Asset> ContentReader::LoadAsset(std::string_view name, const AssetType& type) {
  std::vector<ContentError> errors;
  auto asset = resources_.LoadAsset(name, type, &errors);
  // As with templates, a failed load becomes one error at the current place, and the caller gets
  // null.
  if (!asset) {
    Error("the " + type.name + " asset \"" + std::string(name) + "\" could not be loaded" +
          (errors.empty() ? std::string() : ": " + errors.front().ToString()));
  }
  return asset;
}

void ContentReader::ResolveReferences(const std::vector<SceneObject*>& roots) {
  for (const Deferred& reference : deferred_) {
    Referable* target = Resolve(reference, roots);
    // For a null target Resolve has already recorded the error; the field is left alone and the
    // loop goes on to the next reference.
    if (target) reference.assign(target);
  }
  deferred_.clear();
}

Referable* ContentReader::Resolve(const Deferred& reference,
                                  const std::vector<SceneObject*>& roots) {
  auto fail = [&](const std::string& message) -> Referable* {
    ErrorAt(reference.pointer, message);
    return nullptr;
  };
  // "Root/Arm/Hand" splits into the root name "Root" and the rest, "Arm/Hand", which Find looks up
  // below that root. Without a slash, substr takes the whole path and the root itself is the
  // target.
  const std::size_t slash = reference.path.find('/');
  const std::string first = reference.path.substr(0, slash);
  SceneObject* target = nullptr;
  for (SceneObject* root : roots) {
    if (root->name != first) continue;
    target = slash == std::string::npos ? root : root->Find(reference.path.substr(slash + 1));
    // Roots may share a name: one that lacks the rest of the path is passed over for the next of
    // that name.
    if (target) break;
  }
  if (!target) return fail("no object at \"" + reference.path + "\" in this file");
  if (!reference.componentType) {
    if (!reference.typeName.empty())
      return fail("this field refers to an object; it takes no component \"type\"");
    return target;
  }
  const TypeInfo* wanted = reference.componentType;
  if (!reference.typeName.empty()) {
    wanted = TypeRegistry::Instance().Find(reference.typeName);
    if (!wanted) return fail("unknown component type \"" + reference.typeName + "\"");
  }
  // The first component in the object's order that passes both tests wins. `accepts` applies even
  // when the content names a type, so naming one can narrow the choice but not get round the
  // field's own condition.
  for (const auto& component : target->components())
    if (wanted->isInstance(*component) && reference.accepts(*component)) return component.get();
  // The field's type joins the message when the content named a different one, since the object
  // may have that component and `accepts` still turn it down.
  return fail(
      "the object \"" + reference.path + "\" has no " + wanted->name +
      (wanted == reference.componentType ? "" : " that is a " + reference.componentType->name));
}

}  // namespace zarq
