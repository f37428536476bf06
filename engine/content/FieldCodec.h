/*
 * Turns typed C++ members into fields that can be handled without knowing their types. A type's
 * Describe names its members to a builder, MakeField wraps each in functions taking a void
 * pointer, and those call the Codec for the member's type, picked at compile time. Lists, arrays
 * and records hand their elements on to other codecs. References to scene objects and components
 * aren't set while reading: the codec gives the context a callback holding the field's address, so
 * the object read into must stay in place until the callbacks have run.
 */
#pragma once
// How each kind of field value is read from content, written for reports, and re-pointed
// when a template is copied. One Codec per kind; lists and records compose them.
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ReadContext.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Component.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace zarq {

using Json = nlohmann::json;

// Specialised with ZARQ_ENUM for every enumeration that fields or operations use.
template <class E>
struct EnumTraits;

// Use it inside namespace zarq, after the enumeration and before a codec for it is first needed;
// the arguments are {"name", number} pairs. The enumeration's name in messages is spelled as given
// to the macro. The table is built on the first call to Info and then shared.
#define ZARQ_ENUM(Enum, ...)                            \
  template <>                                           \
  struct EnumTraits<Enum> {                             \
    static const EnumInfo& Info() {                     \
      static const EnumInfo info{#Enum, {__VA_ARGS__}}; \
      return info;                                      \
    }                                                   \
  }

// For an enumeration whose other numbers the game handles (a publisher it does not know
// leaves the branding as placed, say): content may give any int32, and reading it warns.
#define ZARQ_OPEN_ENUM(Enum, ...)                             \
  template <>                                                 \
  struct EnumTraits<Enum> {                                   \
    static const EnumInfo& Info() {                           \
      static const EnumInfo info{#Enum, {__VA_ARGS__}, true}; \
      return info;                                            \
    }                                                         \
  }

// EnumTraits has no general definition, so an enumeration without one of the macros fails this
// test and has no codec, which shows up at compile time where a field uses it.
template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires {
  EnumTraits<E>::Info();
};

template <class R>
class RecordBuilder;

// A record type describes its fields with `static void Describe(RecordBuilder<R>&)`.
template <class R>
concept ReflectedRecord = std::is_class_v<R> && requires(RecordBuilder<R>& builder) {
  R::Describe(builder);
};

template <class R>
const RecordInfo& RecordOf();

// A codec has kind, Read and Write. Inspect and Remap are optional: InspectValue, MakeField and
// the containers test for them at compile time, so a codec that misspells one is quietly treated
// as having none. Read takes `out` with its present value and reports a bad value to the context.
template <class V>
struct Codec;

template <class V>
concept Codable = requires {
  Codec<V>::kind();
};

// A value as the sim's watches see it: as Write writes it, except that an asset reference
// opens into the asset's own fields, so that a watch can step into them.
template <class V>
Json InspectValue(const V& value) {
  if constexpr (requires { Codec<V>::Inspect(value); })
    return Codec<V>::Inspect(value);
  else
    return Codec<V>::Write(value);
}

const TypeInfo* FindComponentTypeOf(const std::type_info& type);
std::string ReadableTypeName(const std::type_info& type);
template <class T>
TypeInfo& TypeEntry();
template <class T>
const AssetType& AssetTypeOf();

// Reads `fields` of the record at `self` from a JSON object.
void ReadFields(const std::vector<FieldInfo>& fields, void* self, const Json& value,
                ReadContext& context, std::string_view typeName);
Json WriteFields(const std::vector<FieldInfo>& fields, const void* self);
Json InspectFields(const std::vector<FieldInfo>& fields, const void* self);

template <>
struct Codec<bool> {
  static std::string kind() { return "bool"; }
  static void Read(bool& out, const Json& value, ReadContext& context) {
    if (value.is_boolean())
      out = value.get<bool>();
    else
      context.Error("expected a bool (true or false)");
  }
  static Json Write(const bool& value) { return value; }
};

template <>
struct Codec<int> {
  static std::string kind() { return "int32"; }
  static void Read(int& out, const Json& value, ReadContext& context) {
    // A number written with a fraction or exponent is a float to the parser, so 5.0 is refused
    // here even though it is whole.
    if (value.is_number_integer()) {
      // An unsigned number past the signed range would wrap round to a small one.
      const auto wide = value.get<std::int64_t>();
      // 3000000000 fits 64 bits but is over 2147483647, so the range refuses it.
      // 18446744073709551615 becomes -1 in `wide`, which is in range, and only the last test
      // refuses it.
      if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max() &&
          (!value.is_number_unsigned() || wide >= 0)) {
        out = static_cast<int>(wide);
        return;
      }
    }
    context.Error("expected an int32 (a whole number)");
  }
  static Json Write(const int& value) { return value; }
};

inline constexpr const char* kFloatRange =
    "expected a float: this number is past the float range (about 3.4e38)";

template <>
struct Codec<float> {
  static std::string kind() { return "float"; }
  static void Read(float& out, const Json& value, ReadContext& context) {
    if (!value.is_number())
      context.Error("expected a float (a number)");
    else if (const std::optional<float> number = FloatOf(value))
      out = *number;
    else
      context.Error(kFloatRange);
  }
  // The shortest text that reads back as the same float: 0.1f is written 0.1, not 0.100000001.
  static Json Write(const float& value);
};

template <>
struct Codec<std::string> {
  static std::string kind() { return "string"; }
  static void Read(std::string& out, const Json& value, ReadContext& context) {
    if (value.is_string())
      out = value.get<std::string>();
    else
      context.Error("expected a string");
  }
  static Json Write(const std::string& value) { return value; }
};

template <ReflectedEnum E>
struct Codec<E> {
  static std::string kind() { return "enumeration " + EnumTraits<E>::Info().name; }
  static void Read(E& out, const Json& value, ReadContext& context) {
    const EnumInfo& info = EnumTraits<E>::Info();
    if (value.is_string()) {
      if (const int* number = info.ValueOf(value.get<std::string>())) {
        out = static_cast<E>(*number);
        return;
      }
    } else if (value.is_number_integer()) {
      const auto wide = value.get<std::int64_t>();
      const int number = static_cast<int>(wide);
      // The cast to int cuts off the high bits, and comparing with `wide` catches it: 4294967296
      // becomes 0, which might be a listed value, but 0 is not 4294967296.
      if (number == wide && (!value.is_number_unsigned() || wide >= 0)) {
        if (info.NameOf(number)) {
          out = static_cast<E>(number);
          return;
        }
        // The number is kept as it is, so Write, finding no name for it, gives the same number
        // back when the value is saved.
        if (info.open) {
          out = static_cast<E>(number);
          context.Warn(std::to_string(number) + " is none of the values of " + info.name +
                       "; the game treats it as no value");
          return;
        }
      }
    }
    std::string names;
    for (const auto& [name, number] : info.values)
      names += (names.empty() ? "" : ", ") + name + " (" + std::to_string(number) + ")";
    context.Error("expected a value of " + info.name + ": " + names);
  }
  static Json Write(const E& value) {
    const std::string* name = EnumTraits<E>::Info().NameOf(static_cast<int>(value));
    return name ? Json(*name) : Json(static_cast<int>(value));
  }
};

// Takes an array of exactly `count` numbers, or an object with one-letter keys. `names` holds the
// letters in the order of `out`, which the caller fills with the present values first.
void ReadFloats(float* out, std::size_t count, const char* names, const Json& value,
                ReadContext& context, const char* kind);

template <>
struct Codec<Vec2> {
  static std::string kind() { return "2-vector"; }
  static void Read(Vec2& out, const Json& value, ReadContext& context) {
    float v[2] = {out.x, out.y};
    ReadFloats(v, 2, "xy", value, context, "a 2-vector [x, y]");
    out = {v[0], v[1]};
  }
  static Json Write(const Vec2& value) { return Json::array({value.x, value.y}); }
};

template <>
struct Codec<Vec3> {
  static std::string kind() { return "3-vector"; }
  static void Read(Vec3& out, const Json& value, ReadContext& context) {
    float v[3] = {out.x, out.y, out.z};
    ReadFloats(v, 3, "xyz", value, context, "a 3-vector [x, y, z]");
    out = {v[0], v[1], v[2]};
  }
  static Json Write(const Vec3& value) { return Json::array({value.x, value.y, value.z}); }
};

template <>
struct Codec<Color> {
  static std::string kind() { return "colour"; }
  static void Read(Color& out, const Json& value, ReadContext& context);
  static Json Write(const Color& value) {
    return Json::array({value.r, value.g, value.b, value.a});
  }
};

Json WriteObjectReference(const SceneObject* target);
Json WriteComponentReference(const Component* target);

template <>
struct Codec<Ref<SceneObject>> {
  static std::string kind() { return "reference to a scene object"; }
  static void Read(Ref<SceneObject>& out, const Json& value, ReadContext& context) {
    Ref<SceneObject>* slot = &out;
    // The target may not have been built yet, so only the address of the field is kept. The two
    // nulls stand for a reference to an object and not a component, and the callback relies on
    // that when it casts the Referable straight to SceneObject.
    context.DeferReference(value, nullptr, nullptr, [slot](Referable* target) {
      *slot = Ref<SceneObject>(static_cast<SceneObject*>(target));
    });
  }
  static Json Write(const Ref<SceneObject>& value) { return WriteObjectReference(value.get()); }
  static void Remap(Ref<SceneObject>& value, const RefRemap& remap) {
    if (SceneObject* target = value.get()) value = Ref<SceneObject>(remap.Map(target));
  }
};

template <class T>
requires std::is_base_of_v<Component, T>
struct Codec<Ref<T>> {
  static std::string kind() { return "reference to " + TypeEntry<T>().name; }
  static void Read(Ref<T>& out, const Json& value, ReadContext& context) {
    Ref<T>* slot = &out;
    // The type entry names T, while the test also accepts classes derived from T, so a field may
    // ask for a base class. Referable goes to Component by static_cast, so the context must pass a
    // component here; the dynamic_cast then finds the T.
    context.DeferReference(
        value, &TypeEntry<T>(),
        [](const Component& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; },
        [slot](Referable* target) {
          *slot = Ref<T>(dynamic_cast<T*>(static_cast<Component*>(target)));
        });
  }
  static Json Write(const Ref<T>& value) { return WriteComponentReference(value.get()); }
  static void Remap(Ref<T>& value, const RefRemap& remap) {
    if (T* target = value.get()) value = Ref<T>(dynamic_cast<T*>(remap.Map(target)));
  }
};

template <class T>
struct Codec<AssetRef<T>> {
  // By the C++ type's name: an asset type whose fields name its own kind is still being
  // described when it gets here.
  static std::string kind() { return "asset " + ReadableTypeName(typeid(T)); }
  static void Read(AssetRef<T>& out, const Json& value, ReadContext& context) {
    if (value.is_null()) {
      out = {};
      return;
    }
    if (!value.is_string()) {
      context.Error("expected the name of a " + AssetTypeOf<T>().name + " asset");
      return;
    }
    // A load that gives nothing leaves the reference as it was, unlike null, which clears it.
    auto asset = context.LoadAsset(value.get<std::string>(), AssetTypeOf<T>());
    if (asset) out = AssetRef<T>(std::dynamic_pointer_cast<T>(asset));
  }
  static Json Write(const AssetRef<T>& value) { return value ? Json(value.name()) : Json(nullptr); }
  static Json Inspect(const AssetRef<T>& value) {
    return value ? InspectFields(AssetTypeOf<T>().fields, value.get()) : Json(nullptr);
  }
};

template <Codable V>
struct Codec<std::vector<V>> {
  static std::string kind() { return "list of " + Codec<V>::kind(); }
  // The list in the JSON replaces the old one whole: [7] read over [1, 2, 3] gives [7]. An element
  // that can't be read doesn't stop the rest, so later errors are reported in the same pass.
  static void Read(std::vector<V>& out, const Json& value, ReadContext& context) {
    if (!value.is_array()) {
      context.Error("expected a list (a JSON array) of " + Codec<V>::kind());
      return;
    }
    // Sized first: deferred references keep the address of their element.
    out.clear();
    out.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      ReadContext::Scope scope(context, std::to_string(i));
      Codec<V>::Read(out[i], value[i], context);
    }
  }
  static Json Write(const std::vector<V>& value) {
    Json out = Json::array();
    for (const V& item : value) out.push_back(Codec<V>::Write(item));
    return out;
  }
  static Json Inspect(const std::vector<V>& value) {
    Json out = Json::array();
    for (const V& item : value) out.push_back(InspectValue(item));
    return out;
  }
  // This exists for lists of plain values too, where the test fails and the body is empty, so a
  // list field gets a remap even if it has nothing to do.
  static void Remap(std::vector<V>& value, const RefRemap& remap) {
    if constexpr (requires(V & v) { Codec<V>::Remap(v, remap); })
      for (V& item : value) Codec<V>::Remap(item, remap);
  }
};

template <Codable V, std::size_t N>
struct Codec<std::array<V, N>> {
  static std::string kind() { return "array of " + std::to_string(N) + " " + Codec<V>::kind(); }
  // Unlike a list, a short array changes just the front: [9] read over {1, 2, 3} gives {9, 2, 3}.
  static void Read(std::array<V, N>& out, const Json& value, ReadContext& context) {
    if (!value.is_array() || value.size() > N) {
      context.Error("expected an array of at most " + std::to_string(N) + " " + Codec<V>::kind());
      return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      ReadContext::Scope scope(context, std::to_string(i));
      Codec<V>::Read(out[i], value[i], context);
    }
  }
  static Json Write(const std::array<V, N>& value) {
    Json out = Json::array();
    for (const V& item : value) out.push_back(Codec<V>::Write(item));
    return out;
  }
  static Json Inspect(const std::array<V, N>& value) {
    Json out = Json::array();
    for (const V& item : value) out.push_back(InspectValue(item));
    return out;
  }
  static void Remap(std::array<V, N>& value, const RefRemap& remap) {
    if constexpr (requires(V & v) { Codec<V>::Remap(v, remap); })
      for (V& item : value) Codec<V>::Remap(item, remap);
  }
};

template <ReflectedRecord R>
struct Codec<R> {
  static std::string kind() { return "record " + RecordOf<R>().name; }
  static void Read(R& out, const Json& value, ReadContext& context) {
    ReadFields(RecordOf<R>().fields, &out, value, context, RecordOf<R>().name);
  }
  static Json Write(const R& value) { return WriteFields(RecordOf<R>().fields, &value); }
  static Json Inspect(const R& value) { return InspectFields(RecordOf<R>().fields, &value); }
  static void Remap(R& value, const RefRemap& remap) {
    // remap is empty for a field whose codec has none, such as a number, and must not be called
    // then.
    for (const FieldInfo& field : RecordOf<R>().fields)
      if (field.remap) field.remap(&value, remap);
  }
};

// Owner is the described class and Base the class that declares the member. The functions cast
// `self` from void straight to Owner, so the caller must pass the address of an Owner; a pointer
// to one of its bases could be off by that base's offset. Applying the member pointer then does
// the step from Owner to Base.
template <class Owner, class Base, Codable V>
FieldInfo MakeField(std::string name, V Base::*member) {
  FieldInfo field;
  field.name = std::move(name);
  field.kind = Codec<V>::kind();
  field.read = [member](void* self, const Json& value, ReadContext& context) {
    Codec<V>::Read(static_cast<Owner*>(self)->*member, value, context);
  };
  field.write = [member](const void* self) {
    return Codec<V>::Write(static_cast<const Owner*>(self)->*member);
  };
  field.inspect = [member](const void* self) {
    return InspectValue(static_cast<const Owner*>(self)->*member);
  };
  if constexpr (requires(V & v, const RefRemap& remap) { Codec<V>::Remap(v, remap); }) {
    field.remap = [member](void* self, const RefRemap& remap) {
      Codec<V>::Remap(static_cast<Owner*>(self)->*member, remap);
    };
  }
  return field;
}

template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(std::vector<FieldInfo>& fields) : fields_(fields) {}
  // &R::x has the type V Base::* when x is inherited, so Base is deduced apart from R and then
  // checked to be R itself or a base of it. Returning the builder lets Describe chain its calls;
  // fields are listed in call order, which is the order AppendRecordJson writes.
  template <class V, class Base>
  requires std::is_base_of_v<Base, R> RecordBuilder& Field(std::string name, V Base::*member) {
    fields_.push_back(MakeField<R>(std::move(name), member));
    return *this;
  }

 private:
  std::vector<FieldInfo>& fields_;
};

std::string ReadableTypeName(const std::type_info& type);

template <class R>
const RecordInfo& RecordOf() {
  // Built on first use and then shared. Describe asks each field for its kind, and the kind of a
  // record calls RecordOf, so R must not contain itself, even through a list: that would enter
  // this initialiser again while it runs, which is undefined.
  static const RecordInfo info = [] {
    RecordInfo built;
    built.name = ReadableTypeName(typeid(R));
    RecordBuilder<R> builder(built.fields);
    R::Describe(builder);
    return built;
  }();
  return info;
}

}  // namespace zarq
