/*
 * Switches scenes in two steps: Prepare builds the new trees as staged objects while the old scene
 * stays, and Activate destroys the old objects and takes the new ones live. Load and LoadAsync
 * just record a request, which EndFrame carries out, holding the prepared trees until activation
 * is allowed. LoadNow runs both steps at once.
 */
#include "engine/content/Scenes.h"

namespace zarq {

void Scenes::Load(std::string name) {
  auto load = LoadAsync(std::move(name));
  load->allowActivation = true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
  if (pending_)
    for (SceneObject* root : pending_->prepared_) resources_.world().Destroy(*root);
  pending_ = std::make_shared<SceneLoad>();
  pending_->scene_ = std::move(name);
  return pending_;
}

bool Scenes::LoadNow(const std::string& name) {
  SceneLoad load;
  load.scene_ = name;
  if (!Prepare(load)) return false;
  Activate(load);
  return true;
}

bool Scenes::Prepare(SceneLoad& load) {
  std::vector<ContentError> errors;
  load.prepared_ = resources_.BuildFile("Scenes/" + load.scene_, true, errors, &load.finds_);
  if (!errors.empty()) {
    resources_.ReportErrors(errors);
    resources_.world().log().Error("SCENES: the scene \"" + load.scene_ +
                                   "\" could not be loaded; staying in \"" + active_ + "\"");
    load.failed_ = true;
    load.done_ = true;
    return false;
  }
  load.progress_ = 0.9f;
  return true;
}

void Scenes::Activate(SceneLoad& load) {
  World& world = resources_.world();
  world.DestroySceneObjects();
  active_ = load.scene_;
  world.GoLive(load.prepared_, nullptr, [&] {
    resources_.AddPendingFinds(std::move(load.finds_));
    resources_.ResolvePendingFinds();
  });
  load.prepared_.clear();
  load.progress_ = 1.0f;
  load.done_ = true;
}

void Scenes::EndFrame(World&) {
  if (!pending_) return;
  std::shared_ptr<SceneLoad> load = pending_;
  if (load->progress_ < 0.9f && !Prepare(*load)) {
    pending_.reset();
    return;
  }
  if (!load->allowActivation) return;
  // Cleared before Activate, so a load requested while the new scene goes live becomes the next
  // pending one and does not destroy the roots being activated.
  pending_.reset();
  Activate(*load);
}

}  // namespace zarq
