/*
 * Moves whole objects between JSON and C++ memory by walking a table of field descriptions, and
 * holds the codec parts too long for the header. Reading goes from the JSON's keys to the fields,
 * so a field the JSON leaves out keeps its value. Writing goes from the fields to the JSON, so
 * fields at their defaults are written too. Problems are reported to the context, and reading goes
 * on with the next key.
 */
#include "engine/content/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/content/TypeRegistry.h"

namespace zarq {

void ReadFields(const std::vector<FieldInfo>& fields, void* self, const Json& value,
                ReadContext& context, std::string_view typeName) {
  if (!value.is_object()) {
    context.Error("expected an object with the fields of " + std::string(typeName));
    return;
  }
  for (const auto& [key, fieldValue] : value.items()) {
    ReadContext::Scope scope(context, key);
    const FieldInfo* field = nullptr;
    // The search runs to the end, so of two fields with the same name the later one is read;
    // WriteFields agrees, as the later one overwrites the earlier.
    for (const FieldInfo& candidate : fields)
      if (candidate.name == key) field = &candidate;
    if (!field) {
      context.Error(std::string(typeName) + " has no field \"" + key + "\"");
      continue;
    }
    field->read(self, fieldValue, context);
  }
}

Json WriteFields(const std::vector<FieldInfo>& fields, const void* self) {
  Json out = Json::object();
  for (const FieldInfo& field : fields) out[field.name] = field.write(self);
  return out;
}

Json InspectFields(const std::vector<FieldInfo>& fields, const void* self) {
  Json out = Json::object();
  for (const FieldInfo& field : fields)
    out[field.name] = field.inspect ? field.inspect(self) : field.write(self);
  return out;
}

Json Codec<float>::Write(const float& value) {
  // JSON has no infinity or NaN, and null would not read back as a float: a saved record
  // holding one would lose that field. The nearest number that fits is written instead.
  if (std::isnan(value)) return 0.0;
  if (std::isinf(value))
    return value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  // to_chars adds no terminator and strtod needs one. Parsing the text as a double is what
  // shortens the output: 0.1f gives "0.1" and then the double 0.1, where plain widening gives
  // 0.10000000149011612.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return value;
  *end = '\0';
  return std::strtod(text, nullptr);
}

void ReadFloats(float* out, std::size_t count, const char* names, const Json& value,
                ReadContext& context, const char* kind) {
  if (value.is_array() && value.size() == count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!value[i].is_number()) {
        context.Error(std::string("expected ") + kind);
        return;
      }
      const std::optional<float> number = FloatOf(value[i]);
      if (!number) {
        context.Error(kFloatRange);
        return;
      }
      out[i] = *number;
    }
    return;
  }
  // The object form may name just some components; the others keep what the caller put in `out`.
  // With names "xyz", {"y": 2} over (1, 5, 3) gives (1, 2, 3).
  if (value.is_object()) {
    for (const auto& [key, component] : value.items()) {
      const char* at = key.size() == 1 ? std::strchr(names, key[0]) : nullptr;
      if (!at || !component.is_number()) {
        context.Error(std::string("expected ") + kind);
        return;
      }
      const std::optional<float> number = FloatOf(component);
      if (!number) {
        context.Error(kFloatRange);
        return;
      }
      out[at - names] = *number;
    }
    return;
  }
  context.Error(std::string("expected ") + kind);
}

void Codec<Color>::Read(Color& out, const Json& value, ReadContext& context) {
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    // Alpha starts at 1 and not at out.a, so a three-number colour is opaque whatever the field
    // held before.
    float v[4] = {out.r, out.g, out.b, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::optional<float> number = FloatOf(value[i]);
      if (!number) {
        context.Error("expected a colour [r, g, b] or [r, g, b, a] with numbers 0..1");
        return;
      }
      v[i] = *number;
    }
    out = {v[0], v[1], v[2], v[3]};
    return;
  }
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (hex) {
      // The digits were checked above, so stoi has two hex digits to parse at each offset.
      // "#ff8000" gives 255/255, 128/255 and 0/255, about (1, 0.502, 0), with alpha 1 as there is
      // no fourth pair.
      auto channel = [&](std::size_t at) {
        return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
      };
      out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
      return;
    }
  }
  context.Error("expected a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"");
}

Json WriteObjectReference(const SceneObject* target) {
  return target ? Json(target->path()) : Json(nullptr);
}

Json WriteComponentReference(const Component* target) {
  if (!target) return nullptr;
  return Json{{"path", target->object().path()}, {"type", target->type().name}};
}

}  // namespace zarq
