/*
 * Collects the errors and warnings of a content read, each stamped with the file and a JSON
 * pointer. Scope guards extend the current pointer on the way down and cut it back on the way up.
 * Scene references and assets are refused with an error unless a derived context overrides them.
 */
#include "engine/content/ReadContext.h"

#include "engine/core/JsonParse.h"

namespace zarq {

std::string ContentError::ToString() const {
  return file + ": " + (pointer.empty() ? "/" : pointer) + ": " + message;
}

void ReadContext::Error(std::string message) {
  errors_.push_back({file_, pointer_, std::move(message)});
}

void ReadContext::Warn(std::string message) {
  warnings_.push_back({file_, pointer_, std::move(message)});
}

void ReadContext::ErrorAt(std::string pointer, std::string message) {
  errors_.push_back({file_, std::move(pointer), std::move(message)});
}

ReadContext::Scope::Scope(ReadContext& context, std::string_view key)
    : context_(context), length_(context.pointer_.size()) {
  // Appended in two steps: GCC 12 at -O3 takes `"/" + string` for an overlapping copy.
  context_.pointer_ += '/';
  context_.pointer_ += EscapePointerToken(key);
}

ReadContext::Scope::~Scope() {
  // Guards must end in reverse order: the path is cut to the length it had before this key.
  context_.pointer_.resize(length_);
}

void ReadContext::DeferReference(const nlohmann::json&, const TypeInfo*,
                                 std::function<bool(const Component&)>,
                                 std::function<void(Referable*)>) {
  Error("references to scene objects are not allowed here");
}

std::shared_ptr<Asset> ReadContext::LoadAsset(std::string_view, const AssetType&) {
  Error("assets cannot be named here");
  return nullptr;
}

}  // namespace zarq
