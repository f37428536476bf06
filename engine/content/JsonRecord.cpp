#include "engine/content/JsonRecord.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/JsonParse.h"

namespace zarq {
namespace {
class RecordReader : public ReadContext {
 public:
  RecordReader() : ReadContext("record") {}
};
}  // namespace

std::string WriteRecordJson(const std::vector<FieldInfo>& fields, const void* self) {
  std::string text = "{";
  for (const FieldInfo& field : fields) {
    if (text.size() > 1) text += ',';
    text += Json(field.name).dump() + ':' + field.write(self).dump();
  }
  return text + '}';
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
  if (reader.failed()) {
    if (why) *why = reader.errors().front().pointer + ": " + reader.errors().front().message;
    return false;
  }
  return true;
}

}  // namespace zarq
