#pragma once
// The JSON record serializer: a record's fields as one JSON object, in declaration order;
// and overwriting a record from such a text, in place. Overwriting reads only the keys that
// are present, ignores keys that name no field, and leaves absent fields as they were. A
// text that is not a JSON object, or holds a value of the wrong kind, changes nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace zarq {

std::string WriteRecordJson(const std::vector<FieldInfo>& fields, const void* self);
// The same text, appended to `out`: a caller that keeps its buffer saves again without growing
// it, and the values are written straight into it.
void AppendRecordJson(std::string& out, const std::vector<FieldInfo>& fields, const void* self);
// Reads into `self`; false (and `why`) on a malformed text or a value of the wrong kind,
// in which case some fields may have been read: use OverwriteFromJson, which keeps a copy.
bool ReadRecordJson(const std::vector<FieldInfo>& fields, void* self, std::string_view text,
                    std::string* why);

// Reads field by field, so that one bad value costs only its field: a field whose value is of
// the wrong kind takes its value from `fallback` (a record of the same type) and is listed in
// `bad`; the others are read. False, and nothing changed, when the text is no JSON object.
bool ReadRecordFields(const std::vector<FieldInfo>& fields, void* self, const void* fallback,
                      std::string_view text, std::vector<ContentError>& bad);

template <class T>
const std::vector<FieldInfo>& RecordFieldsOf() {
  if constexpr (std::is_base_of_v<Asset, T>)
    return AssetTypeOf<T>().fields;
  else
    return RecordOf<T>().fields;
}

template <class T>
std::string ToJson(const T& record) {
  return WriteRecordJson(RecordFieldsOf<T>(), &record);
}

template <class T>
void AppendJson(std::string& out, const T& record) {
  AppendRecordJson(out, RecordFieldsOf<T>(), &record);
}

template <class T>
bool OverwriteFromJson(T& record, std::string_view text, std::string* why = nullptr) {
  T scratch = record;
  if (!ReadRecordJson(RecordFieldsOf<T>(), &scratch, text, why)) return false;
  record = scratch;
  return true;
}

template <class T>
bool OverwriteFieldsFromJson(T& record, std::string_view text, const T& fallback,
                             std::vector<ContentError>& bad) {
  return ReadRecordFields(RecordFieldsOf<T>(), &record, &fallback, text, bad);
}

}  // namespace zarq
