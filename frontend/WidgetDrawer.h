#pragma once
// Draws the engine's widgets and the scene's 3D labels through Dear ImGui's draw lists, over
// the 3D scene. ImGui only draws here: taps go to the engine's own event system, never to
// ImGui's, so the window and the sim hit-test alike. Owns the ImGui context and its SDL and
// OpenGL backends; needs the window's current GL context for its whole life.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "frontend/SceneFrame.h"
#include "frontend/Window.h"

struct ImFont;

namespace zarq {

class WidgetDrawer {
 public:
  static std::unique_ptr<WidgetDrawer> Create(const Window& window, std::string* error);
  ~WidgetDrawer();
  WidgetDrawer(const WidgetDrawer&) = delete;
  WidgetDrawer& operator=(const WidgetDrawer&) = delete;

  // `step` is the game's frame time, which ImGui's animations follow.
  void Draw(const World& world, const SceneFrame& scene, const Window& window, float step);

 private:
  WidgetDrawer() = default;

  ImFont* font_ = nullptr;
  std::vector<SceneObject*> order_;  // the widgets of the frame, kept from frame to frame
  bool sdlBackend_ = false;
  bool glBackend_ = false;
};

}  // namespace zarq
