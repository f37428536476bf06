/*
 * Loads a JSON object of typed entries into memory, answers lookups from there and writes the
 * whole object back on Flush. Open sorts the entries into two maps: values_ for those Decode
 * understands, unread_ for the raw JSON of the rest. Set and DeleteKey keep a key from being in
 * both, and Flush merges them. Changes reach the disk only through Flush, so those made since the
 * last one are gone after the next Open.
 */
#include "engine/platform/SettingsStore.h"

#include <fmt/core.h>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"

namespace zarq {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Indexed like the alternatives of SettingsStore::Value.
constexpr const char* kTypeNames[] = {"string", "int", "float"};

// The shortest decimal that reads back as the same float, so the file and the report say 0.8
// rather than 0.800000011920929. Reading that decimal through a double rounds it the wrong way
// for a few tiny values; those keep the exact value of the float.
double ReadableNumber(float value) {
  const std::string text = fmt::format("{}", value);
  double shortest = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), shortest);
  // The cast back tests the round trip: 0.8f prints as "0.8", which narrows to the same float, so
  // the double 0.8 is returned. NaN equals nothing, itself included, and so takes the widened
  // value.
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

Json FileValue(const SettingsStore::Value& value) {
  if (const float* number = std::get_if<float>(&value)) {
    // JSON has no NaN or infinity.
    if (std::isnan(*number)) return "nan";
    if (std::isinf(*number)) return *number > 0 ? "inf" : "-inf";
    return ReadableNumber(*number);
  }
  return std::visit([](const auto& plain) { return Json(plain); }, value);
}

// Undoes FileValue. The three words are tested first, and whatever is left is for FloatOf to
// accept or refuse.
std::optional<float> ToFloat(const Json& value) {
  using Limits = std::numeric_limits<float>;
  if (value == "nan") return Limits::quiet_NaN();
  if (value == "inf") return Limits::infinity();
  if (value == "-inf") return -Limits::infinity();
  return FloatOf(value);
}

// The "type" tag decides, not the look of the value: "inf" tagged string stays text, tagged float
// it becomes infinity. An entry that is no object leaves both parts null, so no tag matches and
// the result is nullopt; the is_object() tests are needed because value() throws on anything else.
std::optional<SettingsStore::Value> Decode(const Json& entry) {
  const Json type = entry.is_object() ? entry.value("type", Json()) : Json();
  const Json value = entry.is_object() ? entry.value("value", Json()) : Json();
  if (type == "string" && value.is_string()) return value.get<std::string>();
  if (type == "int") {
    if (std::optional<int> number = IntOf(value)) return *number;
  } else if (type == "float") {
    if (std::optional<float> number = ToFloat(value)) return *number;
  }
  return std::nullopt;
}

bool ReadWholeFile(const fs::path& file, std::string* text) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A read that breaks off midway shows only here, when `text` may already hold a part of the
  // file.
  return !in.bad();
}

}  // namespace

SettingsStore::SettingsStore(Log& log, fs::path file, const Time* time) : log_(log), time_(time) {
  Open(std::move(file));
}

void SettingsStore::Open(fs::path file) {
  file_ = std::move(file);
  // Cleared before the first early return, so every way out below leaves an empty store rather
  // than the previous file's values. saves_ is not touched and runs on across files.
  values_.clear();
  unread_.clear();
  if (file_.empty()) return;
  RemoveStaleTemporaries(file_);
  std::error_code error;
  // Only a file known to be absent counts as missing. If its status cannot be found out, the load
  // goes on, fails in ReadWholeFile and is reported by KeepAside.
  if (fs::status(file_, error).type() == fs::file_type::not_found) return;

  std::string text;
  if (!ReadWholeFile(file_, &text)) return KeepAside("cannot be read");
  JsonParse document = ParseJson(text, DuplicateKeys::KeepLast);
  if (!document.ok()) return KeepAside(document.error);
  if (!document.value.is_object()) return KeepAside("not a JSON object");
  for (const std::string& pointer : document.duplicates)
    log_.Warning(fmt::format("SETTINGS: {}: the key {} is given twice; the last one is kept",
                             file_.string(), pointer));

  // Entry by entry: one that cannot be read (written by a newer version, say) costs only
  // itself. It stays in the file as it is, so that nothing is lost at the next Flush.
  for (auto& [key, entry] : document.value.items()) {
    if (std::optional<Value> decoded = Decode(entry)) {
      values_.emplace(key, std::move(*decoded));
      continue;
    }
    log_.Warning(fmt::format(
        "SETTINGS: {}: \"{}\" is not a string, int or float entry; kept in the file unread",
        file_.string(), key));
    unread_.emplace(key, std::move(entry));
  }
}

// Looks in values_ alone, so a key whose entry was left unread counts as missing although it is
// still in the file.
bool SettingsStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

// Gives nullptr both for a missing key and for one of another type, and never converts: after
// SetInt("volume", 1), GetFloat("volume", 0.5f) gives 0.5. The pointer leads into the map, so the
// getters copy the value before returning.
template <class T>
const T* SettingsStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

// Replaces whatever the key held, its type included. Dropping an unread entry first keeps each key
// in one map at most.
void SettingsStore::Set(std::string_view key, Value value) {
  if (const auto unread = unread_.find(key); unread != unread_.end()) unread_.erase(unread);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}
void SettingsStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
  // Without this the unread entry would be written out again by the next Flush.
  if (const auto unread = unread_.find(key); unread != unread_.end()) unread_.erase(unread);
}

void SettingsStore::Saved() {
  if (time_) saves_.push_back({time_->time(), time_->realTimeSinceStartup()});
}

// Writes the file even when nothing has changed. A save is recorded only on success, which
// includes the store without a file.
bool SettingsStore::Flush() {
  if (file_.empty()) {
    Saved();
    return true;
  }
  // Starts as an object, so that an empty store is written as {} and not as null, which Open would
  // reject.
  Json document = Json::object();
  for (const auto& [key, entry] : unread_) document[key] = entry;
  // index() picks the tag, so kTypeNames must keep the order of the variant: 0.8f has index 2 and
  // becomes {"type": "float", "value": 0.8}.
  for (const auto& [key, value] : values_)
    document[key] = {{"type", kTypeNames[value.index()]}, {"value", FileValue(value)}};
  // Strings that are not UTF-8 would make dump() throw; a replacement character is the lesser
  // harm for a settings value.
  const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  std::string error;
  // The directory has to exist before the file can be written; `error` comes from whichever step
  // failed. Both modes give access to the owner alone.
  if (MakeDirectories(file_.parent_path(), 0700, &error) &&
      WriteFileAtomically(file_, text, 0600, &error)) {
    Saved();
    return true;
  }
  log_.Error(fmt::format("SETTINGS: {}: not saved: {}", file_.string(), error));
  return false;
}

Json SettingsStore::ToJson() const {
  Json report = Json::object();
  for (const auto& [key, value] : values_) {
    const float* number = std::get_if<float>(&value);
    // Floats stay numbers here, without the words FileValue uses for NaN and infinity.
    report[key] = number ? Json(ReadableNumber(*number)) : FileValue(value);
  }
  return report;
}

void SettingsStore::KeepAside(std::string_view reason) {
  fs::path aside;
  std::error_code error;
  // Takes the first free name: with settings.json.corrupt-1 present, the next is
  // settings.json.corrupt-2. A rename can replace an existing file, so an earlier one would
  // otherwise be lost. symlink_status also counts a link that leads nowhere as taken.
  for (int n = 1;; ++n) {
    aside = file_;
    aside += fmt::format(".corrupt-{}", n);
    if (!fs::exists(fs::symlink_status(aside, error))) break;
  }
  fs::rename(file_, aside, error);
  if (error)
    log_.Error(fmt::format(
        "SETTINGS: {}: unreadable ({}) and cannot be kept aside ({}); starting with an empty store",
        file_.string(), reason, error.message()));
  else
    log_.Warning(
        fmt::format("SETTINGS: {}: unreadable ({}), kept aside as {}; starting with an empty store",
                    file_.string(), reason, aside.string()));
}

}  // namespace zarq
