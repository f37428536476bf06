/*
 * Saves a described record as compact JSON and reads it back in either of two ways.
 * ReadRecordFields is lenient: a field that can't be read takes its value from a fallback record
 * and is reported. ReadRecordJson is strict: one bad field makes the whole read fail. Both skip
 * keys that match no field, and a field missing from the text keeps the value `self` came with.
 */
#include "engine/content/JsonRecord.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/JsonParse.h"

namespace zarq {
namespace {
class RecordReader : public ReadContext {
 public:
  RecordReader() : ReadContext("record") {}
};

// Field names are identifiers: only a name that JSON would escape goes through the library.
bool WrittenAsIs(std::string_view name) {
  // The cast matters where char is signed: bytes of UTF-8 text would be negative and count as
  // control characters.
  for (const char c : name)
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}
}  // namespace

std::string WriteRecordJson(const std::vector<FieldInfo>& fields, const void* self) {
  std::string text;
  AppendRecordJson(text, fields, self);
  return text;
}

void AppendRecordJson(std::string& out, const std::vector<FieldInfo>& fields, const void* self) {
  // One writer for the whole record, as Json::dump would write each value, appending to `out`.
  nlohmann::detail::serializer<Json> writer(nlohmann::detail::output_adapter<char>(out), ' ');
  out += '{';
  bool first = true;
  for (const FieldInfo& field : fields) {
    if (!first) out += ',';
    first = false;
    if (WrittenAsIs(field.name)) {
      out += '"';
      out += field.name;
      out += '"';
    } else {
      writer.dump(Json(field.name), false, false, 0);
    }
    out += ':';
    writer.dump(field.write(self), false, false, 0);
  }
  out += '}';
}

bool ReadRecordFields(const std::vector<FieldInfo>& fields, void* self, const void* fallback,
                      std::string_view text, std::vector<ContentError>& bad) {
  const JsonParse parsed = ParseJson(text, DuplicateKeys::KeepLast);
  if (!parsed.ok() || !parsed.value.is_object()) {
    bad.push_back({"record", parsed.pointer, parsed.ok() ? "not a JSON object" : parsed.error});
    return false;
  }
  for (const std::string& pointer : parsed.duplicates)
    bad.push_back({"record", pointer, "given twice; the last one is kept"});
  for (const auto& [key, value] : parsed.value.items()) {
    for (const FieldInfo& field : fields) {
      if (field.name != key) continue;
      RecordReader reader;
      ReadContext::Scope scope(reader, key);
      field.read(self, value, reader);
      if (!reader.failed()) continue;
      bad.push_back(reader.errors().front());
      // The failed read may have changed part of the field: [1, "x", 3] leaves a list of ints as
      // {1, 0, 3}. Writing the fallback's value to JSON and reading that replaces it, so
      // `fallback` must be a record of the same type.
      RecordReader quiet;
      field.read(self, field.write(fallback), quiet);
    }
  }
  return true;
}

bool ReadRecordJson(const std::vector<FieldInfo>& fields, void* self, std::string_view text,
                    std::string* why) {
  const Json json = ParseJson(text, DuplicateKeys::KeepLast).value;
  if (json.is_discarded() || !json.is_object()) {
    if (why) *why = "not a JSON object";
    return false;
  }
  RecordReader reader;
  for (const auto& [key, value] : json.items()) {
    for (const FieldInfo& field : fields) {
      if (field.name != key) continue;
      ReadContext::Scope scope(reader, key);
      field.read(self, value, reader);
    }
  }
  // The fields that did read are already in `self` by now, and only the first error is passed on;
  // `why` may be null.
  if (reader.failed()) {
    if (why) *why = reader.errors().front().pointer + ": " + reader.errors().front().message;
    return false;
  }
  return true;
}

}  // namespace zarq
