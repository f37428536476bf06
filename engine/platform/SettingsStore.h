#pragma once
// The key-value settings store: strings, 32-bit integers and floats under string keys, in one
// file. The file is read once, when the store is opened, and replaced whole by Flush, so a
// crash leaves either the old settings or the new ones. A file that cannot be read is kept
// aside under a new name, never overwritten, and the game starts with an empty store; an entry
// that cannot be read is logged and written back as it was, and the others load. Opening also
// removes the temporary files that saves cut short by a crash left behind.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/World.h"

namespace zarq {

class Log;
class Time;

class SettingsStore : public Service {
 public:
  using Value = std::variant<std::string, int, float>;

  // A successful Flush, when it happened (for the sim's report).
  struct Save {
    double time = 0.0;      // game time
    double realTime = 0.0;  // real time since start-up
  };

  // In memory only: Flush writes nothing and succeeds. With `time`, saves() records when each
  // Flush happened.
  explicit SettingsStore(Log& log, const Time* time = nullptr) : log_(log), time_(time) {}
  SettingsStore(Log& log, std::filesystem::path file, const Time* time = nullptr);

  // Forgets the current values and loads `file`; a missing file is an empty store.
  void Open(std::filesystem::path file);
  const std::filesystem::path& file() const { return file_; }

  bool HasKey(std::string_view key) const;
  // A missing key, or one holding another type, gives `fallback`.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);

  // Writes every value to the file (its directory is created if missing); false, with a log
  // line, if that failed.
  bool Flush();
  const std::vector<Save>& saves() const { return saves_; }

  // Every key and its value, keys sorted, for the sim report.
  nlohmann::json ToJson() const;

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void KeepAside(std::string_view reason);

  void Saved();

  Log& log_;
  const Time* time_ = nullptr;
  std::vector<Save> saves_;
  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, nlohmann::json, std::less<>> unread_;  // entries of no known kind
};

}  // namespace zarq
