#pragma once
// The interface service: lays widgets out on the screen, takes the taps that land on
// controls before the game sees them, remembers the selected control, and reports what a
// player would read and could tap.
//
// Draw order is tree order: screen canvases by `sortOrder` (then hierarchy order), each tree
// depth-first, so a child draws over its parent and a later sibling over an earlier one.
// Taps are tested the other way, front to back. RectOnScreen is the one layout rule: the
// window draws with it and the hit test uses it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace zarq {

class UICanvas;
class UISelectable;

class UserInterface : public Service, public PointerCatcher {
 public:
  // Registers with the world's input, which must be added first; both live as long as the
  // world.
  explicit UserInterface(World& world);
  UserInterface(const UserInterface&) = delete;
  UserInterface& operator=(const UserInterface&) = delete;

  // The canvas an object's widgets belong to (its nearest one above or on it), or nullptr.
  static UICanvas* CanvasOf(const SceneObject& object);
  // The object's rectangle in screen pixels, origin bottom-left; nothing for an object on no
  // canvas, or on a world canvas out of the main camera's view.
  std::optional<ScreenRect> RectOnScreen(const SceneObject& object) const;
  // Screen pixels per reference pixel of a screen canvas.
  float ScaleOf(const UICanvas& canvas) const;
  // Every object shown under a shown canvas, back to front.
  std::vector<SceneObject*> DrawOrder() const;
  // The same into `order`, for a drawer that asks every frame and keeps its room.
  void DrawOrder(std::vector<SceneObject*>& order) const;
  // The product of the canvas groups' alpha from the canvas down to the object.
  static float AlphaOf(const SceneObject& object);
  // Its own flag and every canvas group above it.
  static bool IsInteractable(const UISelectable& control);

  // What a tap at `at` reaches: an interactable control; or no control but `blocked`, when a
  // backdrop that blocks taps lies on top there; or neither, and the tap is the game's.
  struct Hit {
    UISelectable* control = nullptr;
    bool blocked = false;
  };
  Hit HitTest(Vec2 at) const;
  // Why a tap at the centre of `object` would not press a control on it; "" when it would.
  std::string WhyNotPressable(const SceneObject& object) const;

  SceneObject* selected() const { return selected_.get(); }
  void SetSelected(SceneObject* object) { selected_ = Ref<SceneObject>(object); }

  void BeginFrame(World& world) override;
  bool CatchPress(int source, Vec2 at) override;
  void CaughtMove(int source, Vec2 at) override;
  void CaughtRelease(int source, Vec2 at) override;

  // "ui": every shown text with its path and text; every shown button, toggle and slider
  // with its path, interactable flag, rectangle [x0, y0, x1, y1] in screen pixels and value.
  // What a canvas group has faded out entirely is not shown.
  void AddToReport(nlohmann::ordered_json& report) const override;

 private:
  void ScreenCanvases(bool withWorld, std::vector<UICanvas*>& canvases) const;
  std::optional<ScreenRect> WorldRect(const UICanvas& canvas, ScreenRect local) const;
  ScreenRect ScreenSize() const;

  struct Press {
    Ref<UISelectable> control;
    bool mirror = false;  // the touch a touch screen also sends as the pointer
  };

  std::vector<std::pair<int, Press>>::iterator FindPress(int source);

  World& world_;
  // By source: a finger or two, and the room stays for the next press.
  std::vector<std::pair<int, Press>> presses_;
  // The hit test's lists, kept between presses.
  mutable std::vector<UICanvas*> canvasScratch_;
  mutable std::vector<SceneObject*> orderScratch_, pendingScratch_;
  Ref<SceneObject> selected_;
};

}  // namespace zarq
