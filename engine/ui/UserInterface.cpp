/*
 * Lays out widget trees and routes presses to their controls. DrawOrder lists the shown objects
 * back to front, and HitTest walks that list backwards, asking RectOnScreen where each candidate
 * lies. A press that hits is remembered by its source in CatchPress; later moves and the release
 * go to that same control, wherever the finger is by then. The scratch lists are shared by const
 * methods, so calls on one interface must not overlap. Layout is worked out afresh on each
 * request, so nothing has to be invalidated when a widget changes.
 */
#include "engine/ui/UserInterface.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UICanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISelectable.h"
#include "engine/ui/UIText.h"

namespace zarq {
namespace {

// With a parent 1080 wide, anchors 0 and 1, pivot 0.5 and size -40, the width is 1040 and the
// pivot lands at 540, so the widget runs from 20 to 1060: a negative size makes a margin. With
// both anchors at 0.5 and size 100 it runs from 490 to 590.
ScreenRect Place(const UIRect& layout, const ScreenRect& parent) {
  const Vec2 span = parent.max - parent.min;
  const Vec2 anchorLow = parent.min + span * layout.anchorMin;
  const Vec2 anchorHigh = parent.min + span * layout.anchorMax;
  const Vec2 size = (anchorHigh - anchorLow) + layout.size;
  const Vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * layout.pivot + layout.offset;
  ScreenRect placed;
  placed.min = pivotAt - size * layout.pivot;
  placed.max = placed.min + size;
  return placed;
}

bool Live(const Component& component) {
  return component.enabled() && component.object().shownInHierarchy();
}

// The object's rectangle within `canvasRect`, each layout from the canvas down applied in turn.
ScreenRect LaidOut(const SceneObject& object, const SceneObject& canvas, ScreenRect canvasRect) {
  // The walk up ends at the canvas, whose own UIRect is therefore ignored: it has the whole of
  // canvasRect.
  if (&object == &canvas || !object.parent()) return canvasRect;
  const ScreenRect parent = LaidOut(*object.parent(), canvas, canvasRect);
  const UIRect* layout = object.GetComponent<UIRect>();
  return layout ? Place(*layout, parent) : parent;
}

// The first component of type T on `object` for which `test` holds, without a list of them:
// the hit test runs on every press.
template <class T, class Test>
T* FirstComponent(const SceneObject& object, const Test& test) {
  for (const auto& component : object.components())
    if (auto* match = dynamic_cast<T*>(component.get()); match && test(*match)) return match;
  return nullptr;
}

// A canvas group that lets taps through takes its whole subtree out of the hit test.
bool BlocksTaps(const SceneObject& object) {
  // Goes on past the canvas to the root, so a group above the canvas counts too.
  for (const SceneObject* at = &object; at; at = at->parent())
    if (FirstComponent<UICanvasGroup>(
            *at, [](const UICanvasGroup& group) { return group.enabled() && !group.blocksTaps; }))
      return false;
  return true;
}

}  // namespace

UserInterface::UserInterface(World& world) : world_(world) {
  constexpr std::size_t kFingers = 10;
  // Room for ten held presses up front, so that adding one does not allocate until there are more.
  presses_.reserve(kFingers);
  // Without an Input service the interface still lays out and reports, but is sent no presses.
  if (Input* input = world.FindService<Input>()) input->SetPointerCatcher(this);
}

UICanvas* UserInterface::CanvasOf(const SceneObject& object) {
  // A canvas inside another lays out as part of the outer one.
  UICanvas* outermost = nullptr;
  // No early exit: each canvas found higher up replaces the last, which leaves the outermost, or
  // null when there is none.
  for (const SceneObject* at = &object; at; at = at->parent())
    if (UICanvas* canvas = at->GetComponent<UICanvas>()) outermost = canvas;
  return outermost;
}

ScreenRect UserInterface::ScreenSize() const {
  // With no Screen service a portrait phone's size stands in, so layout still has something to
  // work from.
  const Screen* screen = world_.FindService<Screen>();
  ScreenRect size;
  size.max = screen
                 ? Vec2(static_cast<float>(screen->width()), static_cast<float>(screen->height()))
                 : Vec2(1080.0f, 1920.0f);
  return size;
}

float UserInterface::ScaleOf(const UICanvas& canvas) const {
  const Vec2 screen = ScreenSize().max;
  const Vec2 reference = canvas.referenceResolution;
  // A zero or negative reference size has no usable ratio or logarithm.
  if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
  // Blended in powers, so that a screen twice as wide and half as tall keeps scale 1 at 0.5.
  const float byWidth = std::log(screen.x / reference.x);
  const float byHeight = std::log(screen.y / reference.y);
  // On a 540 x 1920 screen with a 1080 x 1920 reference, match 0 gives 0.5, match 1 gives 1, and
  // 0.5 gives about 0.71, the geometric mean.
  return std::exp(byWidth + (byHeight - byWidth) * Clamp01(canvas.match));
}

std::optional<ScreenRect> UserInterface::RectOnScreen(const SceneObject& object) const {
  const UICanvas* canvas = CanvasOf(object);
  if (!canvas) return std::nullopt;
  const float scale = ScaleOf(*canvas);
  ScreenRect rect;
  if (canvas->worldSpace) {
    // Centred on zero, so that the canvas's object stands at its middle.
    rect.min = -canvas->worldSize * 0.5f;
    rect.max = canvas->worldSize * 0.5f;
  } else {
    // Layout runs in reference pixels and is scaled back at the end. At scale 2 a 2160 x 3840
    // screen is laid out as 1080 x 1920, and a widget 100 wide ends up 200 screen pixels wide.
    rect.max = ScreenSize().max / scale;
  }
  rect = LaidOut(object, canvas->object(), rect);
  if (canvas->worldSpace) return WorldRect(*canvas, rect);
  rect.min *= scale;
  rect.max *= scale;
  return rect;
}

// A world canvas's rectangle is where its corners show through the main camera.
std::optional<ScreenRect> UserInterface::WorldRect(const UICanvas& canvas, ScreenRect local) const {
  const Camera* camera = Camera::Main(world_);
  if (!camera) return std::nullopt;
  const Transform& transform = canvas.object().transform();
  // Starts inside out, so the first corner sets both ends.
  ScreenRect onScreen{Vec2(1e30f), Vec2(-1e30f)};
  // All four corners are projected, since a turned canvas can have its extremes at any of them.
  // One corner behind the camera drops the whole rectangle.
  for (const Vec2 corner :
       {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec3 world =
        transform.position() +
        transform.rotation() * (Vec3(corner.x, corner.y, 0.0f) * canvas.worldUnitsPerPixel);
    const Vec3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0.0f) return std::nullopt;  // behind the camera
    onScreen.min = glm::min(onScreen.min, Vec2(screen.x, screen.y));
    onScreen.max = glm::max(onScreen.max, Vec2(screen.x, screen.y));
  }
  return onScreen;
}

void UserInterface::ScreenCanvases(bool withWorld, std::vector<UICanvas*>& canvases) const {
  canvases.clear();
  world_.ForEach<UICanvas>(false, [&](UICanvas& canvas) {
    // A nested canvas is left out: its objects already come with the outer one's tree and would be
    // listed twice.
    if (Live(canvas) && CanvasOf(canvas.object()) == &canvas && (withWorld || !canvas.worldSpace))
      canvases.push_back(&canvas);
  });
  // World canvases stand in the scene, under every screen canvas. By insertion, which is
  // stable and needs no room of its own: there are a handful.
  auto before = [](const UICanvas* a, const UICanvas* b) {
    // World canvases come first whatever their sortOrder, which counts only between canvases of
    // the same kind.
    if (a->worldSpace != b->worldSpace) return a->worldSpace;
    return a->sortOrder < b->sortOrder;
  };
  // Orders 2, 0, 1 become 0, 2, 1 and then 0, 1, 2. Equal canvases are not swapped and keep the
  // order they were found in.
  for (std::size_t i = 1; i < canvases.size(); ++i)
    for (std::size_t j = i; j > 0 && before(canvases[j], canvases[j - 1]); --j)
      std::swap(canvases[j], canvases[j - 1]);
}

void UserInterface::DrawOrder(std::vector<SceneObject*>& order) const {
  order.clear();
  ScreenCanvases(true, canvasScratch_);
  // A stack in place of recursion; it is empty again after each canvas, ready for the next.
  std::vector<SceneObject*>& pending = pendingScratch_;
  for (UICanvas* canvas : canvasScratch_) {
    pending.push_back(&canvas->object());
    while (!pending.empty()) {
      SceneObject* at = pending.back();
      pending.pop_back();
      order.push_back(at);
      const auto& children = at->children();
      // Pushed last to first, so the first child comes off the stack first. A canvas with children
      // A and B, where A has a child A1, gives canvas, A, A1, B. A hidden child is not pushed,
      // which leaves out its whole subtree.
      for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->shown()) pending.push_back(*child);
    }
  }
}

std::vector<SceneObject*> UserInterface::DrawOrder() const {
  std::vector<SceneObject*> order;
  DrawOrder(order);
  return order;
}

// Nested groups multiply: 0.5 inside 0.5 gives 0.25, and a single 0 hides everything below it.
// Disabled groups count as 1.
float UserInterface::AlphaOf(const SceneObject& object) {
  float alpha = 1.0f;
  for (const SceneObject* at = &object; at; at = at->parent())
    for (const auto& component : at->components())
      if (const auto* group = dynamic_cast<const UICanvasGroup*>(component.get());
          group && group->enabled())
        alpha *= group->alpha;
  return alpha;
}

// Does not look at whether the control is enabled or shown; callers test that themselves.
bool UserInterface::IsInteractable(const UISelectable& control) {
  if (!control.interactable) return false;
  for (const SceneObject* at = &control.object(); at; at = at->parent())
    if (FirstComponent<UICanvasGroup>(
            *at, [](const UICanvasGroup& group) { return group.enabled() && !group.interactable; }))
      return false;
  return true;
}

UserInterface::Hit UserInterface::HitTest(Vec2 at) const {
  // Into the interface's own room: every press is tested, and a press makes no garbage.
  std::vector<SceneObject*>& order = orderScratch_;
  DrawOrder(order);
  // Backwards through the draw order, so the first object that answers is the one on top.
  for (auto object = order.rbegin(); object != order.rend(); ++object) {
    const UICanvas* canvas = CanvasOf(**object);
    if (!canvas || canvas->worldSpace || !BlocksTaps(**object)) continue;
    const std::optional<ScreenRect> rect = RectOnScreen(**object);
    if (!rect || !rect->Contains(at)) continue;
    // Controls are tried before images on the same object, so a button with a blocking image is
    // still pressed.
    if (UISelectable* control = FirstComponent<UISelectable>(
            **object,
            [](const UISelectable& found) { return found.enabled() && IsInteractable(found); }))
      return {control, false};
    // A locked control gets this far: its tap stops here if the object has a blocking image, and
    // otherwise goes on to what lies below.
    if (FirstComponent<UIImage>(
            **object, [](const UIImage& image) { return image.enabled() && image.blocksTaps; }))
      return {nullptr, true};
  }
  return {};
}

// Checks the object's own state first, so the answer names the nearest cause before the hit test
// looks at what else is there.
std::string UserInterface::WhyNotPressable(const SceneObject& object) const {
  if (!object.shownInHierarchy()) return "it is hidden";
  UISelectable* control = object.GetComponent<UISelectable>();
  if (!control) return "it is not a button, toggle or slider";
  if (!control->enabled()) return "its control is switched off";
  if (!IsInteractable(*control)) return "it is not interactable";
  const UICanvas* canvas = CanvasOf(object);
  const std::optional<ScreenRect> rect = RectOnScreen(object);
  if (!canvas || canvas->worldSpace || !rect) return "it is on no screen canvas";
  // Uses the real hit test, so the answer agrees with a real press. A rectangle from (100, 50) to
  // (300, 150) is tried at (200, 100).
  const Hit hit = HitTest((rect->min + rect->max) * 0.5f);
  if (hit.control == control) return "";
  if (hit.control) return "a tap at its centre reaches \"" + hit.control->object().path() + "\"";
  return "something drawn over it takes the tap";
}

// The iterator lasts only until presses_ is next added to or erased from.
std::vector<std::pair<int, UserInterface::Press>>::iterator UserInterface::FindPress(int source) {
  return std::find_if(presses_.begin(), presses_.end(),
                      [source](const auto& held) { return held.first == source; });
}

void UserInterface::BeginFrame(World& world) {
  // The hit test's lists hold at most every object: their room grows with the scene, in the
  // frame that made the objects, rather than at the first press on them.
  const std::size_t objects = world.objectCount();
  // Only a scene larger than the room already held allocates; the room is never given back here.
  if (orderScratch_.capacity() >= objects) return;
  orderScratch_.reserve(objects);
  pendingScratch_.reserve(objects);
  canvasScratch_.reserve(objects);
}

bool UserInterface::CatchPress(int source, Vec2 at) {
  const Hit hit = HitTest(at);
  // False leaves the press to the game, and nothing is remembered for this source.
  if (!hit.control && !hit.blocked) return false;
  Press press;
  // Null when a backdrop took the press; its moves and release then reach no control.
  press.control = Ref<UISelectable>(hit.control);
  // Two fingers on one control make one press (a touch screen sends its first finger as
  // the pointer too).
  for (const auto& [other, held] : presses_)
    if (hit.control && held.control == hit.control) press.mirror = true;
  // One entry per source: a second press without a release between them replaces the first.
  if (auto held = FindPress(source); held != presses_.end())
    held->second = press;
  else
    presses_.emplace_back(source, press);
  // A mirrored press is caught but not passed on. Were both releases delivered, a toggle would
  // flip twice and end as it began.
  if (!hit.control || press.mirror) return true;
  selected_ = Ref<SceneObject>(&hit.control->object());
  // Comes last because a slider runs its bindings from here, and they should find the press and
  // the selection already recorded.
  hit.control->Pressed(at, RectOnScreen(hit.control->object()).value_or(ScreenRect{}));
  return true;
}

void UserInterface::CaughtMove(int source, Vec2 at) {
  auto found = FindPress(source);
  if (found == presses_.end() || found->second.mirror) return;
  // Goes to the control that was pressed even when the finger has left it, which lets a slider be
  // dragged from outside its rectangle.
  if (UISelectable* control = found->second.control.get())
    control->Moved(at, RectOnScreen(control->object()).value_or(ScreenRect{}));
}

void UserInterface::CaughtRelease(int source, Vec2 at) {
  auto found = FindPress(source);
  if (found == presses_.end()) return;
  // Copied and erased before anything else, so that each return below leaves no held press behind
  // and bindings run by the control cannot upset the iterator.
  const Press press = found->second;
  presses_.erase(found);
  UISelectable* control = press.control.get();
  // Tested again because the control may have been hidden, disabled or locked while the finger was
  // down; the release is then dropped.
  if (press.mirror || !control || !Live(*control) || !IsInteractable(*control)) return;
  control->Released(at, RectOnScreen(control->object()).value_or(ScreenRect{}));
}

void UserInterface::AddToReport(nlohmann::ordered_json& report) const {
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  nlohmann::ordered_json controls = nlohmann::ordered_json::array();
  // Entries follow the draw order, back to front, and include those on world canvases.
  for (const SceneObject* object : DrawOrder()) {
    if (AlphaOf(*object) <= 0.0f) continue;  // faded out: nothing to read
    for (const UIText* text : object->GetComponents<UIText>())
      if (text->enabled()) texts.push_back({{"path", object->path()}, {"text", text->text}});
    for (const UISelectable* control : object->GetComponents<UISelectable>()) {
      if (!control->enabled()) continue;
      nlohmann::ordered_json entry;
      entry["path"] = object->path();
      entry["type"] = control->type().name;
      entry["interactable"] = IsInteractable(*control);
      // Left out when there is no rectangle, as for a world canvas behind the camera.
      if (const std::optional<ScreenRect> rect = RectOnScreen(*object))
        entry["rect"] = {rect->min.x, rect->min.y, rect->max.x, rect->max.y};
      const nlohmann::json value = control->reportedValue();
      // A button reports null and so has no value entry.
      if (!value.is_null()) entry["value"] = value;
      controls.push_back(std::move(entry));
    }
  }
  report["ui"] = {{"texts", std::move(texts)}, {"controls", std::move(controls)}};
}

}  // namespace zarq
