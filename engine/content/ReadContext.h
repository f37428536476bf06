#pragma once
// What a field reader needs while content is read: where it is (file and JSON pointer, for
// messages), where to report errors, how references by path are resolved once the whole
// tree exists, and how assets are loaded by name.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zarq {

class Component;
class SceneObject;
class Referable;
struct TypeInfo;
struct AssetType;
class Asset;

struct ContentError {
  std::string file;
  std::string pointer;
  std::string message;
  std::string ToString() const;
};

class ReadContext {
 public:
  virtual ~ReadContext() = default;

  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  void Error(std::string message);
  void ErrorAt(std::string pointer, std::string message);
  const std::vector<ContentError>& errors() const { return errors_; }
  // Content the game accepts but a designer should look at; it does not fail the read.
  void Warn(std::string message);
  const std::vector<ContentError>& warnings() const { return warnings_; }
  bool failed() const { return !errors_.empty(); }

  // Reads below `key` (a field name or an index) for the life of the guard.
  class Scope {
   public:
    Scope(ReadContext& context, std::string_view key);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
    std::size_t length_;
  };

  // A reference to an object, or to a component of `componentType` (nullptr: the object),
  // resolved after the tree is complete; `assign` receives the target or nullptr.
  virtual void DeferReference(const nlohmann::json& value, const TypeInfo* componentType,
                              std::function<bool(const Component&)> accepts,
                              std::function<void(Referable*)> assign);
  virtual std::shared_ptr<Asset> LoadAsset(std::string_view name, const AssetType& type);

 protected:
  explicit ReadContext(std::string file) : file_(std::move(file)) {}

 private:
  std::string file_;
  std::string pointer_;
  std::vector<ContentError> errors_;
  std::vector<ContentError> warnings_;
};

// Maps template originals to their copies while a spawned tree is wired up.
class RefRemap {
 public:
  virtual ~RefRemap() = default;
  virtual SceneObject* Map(SceneObject* original) const = 0;
  virtual Component* Map(Component* original) const = 0;
};

}  // namespace zarq
