// The content loader on arbitrary text: a template file (one object tree) or, built with
// ZARQ_FUZZ_SCENE, a scene file. Instances may name the shipped templates, which load once and
// stay cached. Whatever the text, loading ends with a tree or with errors, and leaves nothing
// built behind on errors.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/Platform.h"
#include "engine/content/Resources.h"
#include "engine/core/JsonParse.h"

namespace {

#ifdef ZARQ_FUZZ_SCENE
constexpr bool kScene = true;
#else
constexpr bool kScene = false;
#endif

zarq::World& FuzzWorld() {
  static const std::unique_ptr<zarq::World> world = [] {
    zarq::PlatformOptions options;
    options.content = ZARQ_CONTENT_DIR;
    return zarq::MakeWorld(options);
  }();
  return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zarq::World& world = FuzzWorld();
  zarq::Resources& resources = world.service<zarq::Resources>();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zarq::JsonParse parsed = zarq::ParseJson(text);
  if (!parsed.ok()) return 0;
  std::vector<zarq::ContentError> errors;
  std::vector<zarq::PendingFind> finds;
  const std::vector<zarq::SceneObject*> roots = resources.BuildJson(
      kScene ? "Scenes/Fuzz" : "Fuzz", std::move(parsed.value), kScene, errors, &finds);
  if (!errors.empty() && !roots.empty()) std::abort();  // a failed load leaves nothing built
  for (zarq::SceneObject* root : roots) world.Destroy(*root);
  world.log().Clear();
  return 0;
}
