#pragma once
// Assets: data files of content that components refer to by name (configuration, clips,
// controllers, materials...). An asset type is a record type derived from Asset.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TypeInfo.h"

namespace zarq {

class Asset {
 public:
  virtual ~Asset() = default;
  // The resource path it was loaded from, "Config/GameConfig".
  std::string name;
};

struct AssetType {
  std::string name;
  std::function<std::unique_ptr<Asset>()> create;
  std::function<void*(Asset&)> self;
  std::vector<FieldInfo> fields;
  const FieldInfo* FindField(std::string_view fieldName) const;
};

// A shared reference to a loaded asset. Assets are shared by everything that names them; the
// few that change at run time (the saved record) change for all of their users.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}
  T* get() const { return asset_.get(); }
  T* operator->() const { return asset_.get(); }
  T& operator*() const { return *asset_; }
  explicit operator bool() const { return asset_ != nullptr; }
  std::string name() const { return asset_ ? asset_->name : std::string(); }
  friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.asset_ == b.asset_; }

 private:
  std::shared_ptr<T> asset_;
};

}  // namespace zarq
