/*
 * Keeps lists of the virtual cameras and brains that have reported in, and in the camera phase
 * hands the winning view to the active brains. Components enlist when they are enabled and drop
 * out when disabled, while Forget takes a component out of both lists. LiveView chooses afresh on
 * each call, so no choice is stored here. Report reads what a brain recorded in its last update
 * instead of choosing a view itself.
 */
#include "engine/camera/CameraDirector.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace zarq {
namespace {

template <class T>
void Remove(std::vector<Ref<T>>& list, const Component* gone) {
  // Empty refs are swept out along with the component asked for.
  std::erase_if(list, [gone](const Ref<T>& item) { return !item || item.get() == gone; });
}

template <class T>
void Add(std::vector<Ref<T>>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(item);
}

}  // namespace

// Room for the views and brains of a level, so that a camera shown mid-run allocates nothing.
CameraDirector::CameraDirector() {
  constexpr std::size_t kViewRoom = 64;
  constexpr std::size_t kBrainRoom = 4;
  views_.reserve(kViewRoom);
  brains_.reserve(kBrainRoom);
  working_.reserve(kBrainRoom);
}

void CameraDirector::Enlist(VirtualCamera& view) {
  Add(views_, view);
}
void CameraDirector::Drop(VirtualCamera& view) {
  Remove(views_, &view);
}
void CameraDirector::Enlist(CameraBrain& brain) {
  Add(brains_, brain);
}
void CameraDirector::Drop(CameraBrain& brain) {
  Remove(brains_, &brain);
}

void CameraDirector::Forget(Component& component) {
  Remove(views_, &component);
  Remove(brains_, &component);
}

VirtualCamera* CameraDirector::LiveView() const {
  VirtualCamera* live = nullptr;
  for (const Ref<VirtualCamera>& ref : views_) {
    VirtualCamera* view = ref.get();
    if (!view || !view->isActive()) continue;
    // Priorities 10, 20 and 20 with shown orders 5, 1 and 3 make the third view live: the shown
    // order counts only between equal priorities.
    if (!live || view->priority > live->priority ||
        (view->priority == live->priority && view->shownOrder() > live->shownOrder()))
      live = view;
  }
  return live;
}

void CameraDirector::Cameras(World&) {
  // Chosen once before the walk, so the brains of one frame all get the same view.
  VirtualCamera* live = LiveView();
  // A brain could hide views while it works; it walks a copy.
  working_ = brains_;
  for (const Ref<CameraBrain>& brain : working_)
    if (brain && brain->isActive()) brain->UpdateView(live);
  working_.clear();
}

nlohmann::ordered_json CameraDirector::Report(const World& world) const {
  nlohmann::ordered_json report = nlohmann::ordered_json::object();
  const Camera* main = Camera::Main(world);
  const CameraBrain* brain = main ? main->GetComponent<CameraBrain>() : nullptr;
  // The main camera's own brain is preferred; failing that, the active brain that enlisted
  // earliest speaks for the live view and the blend.
  if (!brain)
    for (const Ref<CameraBrain>& candidate : brains_)
      if (candidate && candidate->isActive()) {
        brain = candidate.get();
        break;
      }
  report["live"] = brain && !brain->liveCamera.empty() ? Json(brain->liveCamera) : Json(nullptr);
  if (brain && brain->blending) {
    report["blend"] = {{"from", brain->blend.from},
                       {"to", brain->blend.to},
                       {"style", Codec<CameraBlendStyle>::Write(brain->blend.style)},
                       {"time", Codec<float>::Write(brain->blend.time)},
                       {"progress", Codec<float>::Write(brain->blend.progress)}};
  } else {
    report["blend"] = nullptr;
  }
  report["fieldOfView"] = main ? Codec<float>::Write(main->fieldOfView) : Json(nullptr);
  report["timeScale"] = Codec<float>::Write(world.time().timeScale());
  return report;
}

}  // namespace zarq
