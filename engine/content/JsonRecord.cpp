#include "engine/content/JsonRecord.h"

#include "engine/content/TypeRegistry.h"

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

bool ReadRecordJson(const std::vector<FieldInfo>& fields, void* self, std::string_view text,
                    std::string* why) {
  const Json json = Json::parse(text, nullptr, false);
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
