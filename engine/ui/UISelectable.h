#pragma once
// The base of the controls a finger can use: buttons, sliders and toggles. The interface
// service sends them the press that landed on them, its moves and its release; a control
// that is not interactable (its own flag or a canvas group above it) takes no taps, which
// then reach what lies below it.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/input/Gestures.h"
#include "engine/ui/UIBinding.h"

namespace zarq {

class UISelectable : public Component {
 public:
  bool interactable = true;

  // `rect` is the control's rectangle on the screen, in pixels.
  virtual void Pressed(Vec2 at, const ScreenRect& rect);
  virtual void Moved(Vec2 at, const ScreenRect& rect);
  virtual void Released(Vec2 at, const ScreenRect& rect);
  // The lists of bindings the control runs, for validation.
  virtual std::vector<const std::vector<UIBinding>*> bindingLists() const { return {}; }
  // The control's value for the report: null, a number or a bool.
  virtual nlohmann::json reportedValue() const { return nullptr; }
};

}  // namespace zarq
