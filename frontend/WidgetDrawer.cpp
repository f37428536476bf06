#include "frontend/WidgetDrawer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UserInterface.h"

namespace zarq {
namespace {

// Glyphs are rasterised once at this size and scaled to each widget's.
constexpr float kFontPixels = 64.0f;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

ImU32 ToImColor(Color color) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

// Drawable pixels (origin bottom-left, y up) to ImGui's window units (top-left, y down).
struct ToImGui {
  Vec2 scale;
  float drawableHeight;
  ImVec2 operator()(Vec2 pixels) const {
    return {pixels.x / scale.x, (drawableHeight - pixels.y) / scale.y};
  }
};

// Screen pixels of one reference pixel of the canvas the object is on: the canvas scale on
// the screen, and for a world canvas how large its rectangle shows through the camera.
float PixelsPerReference(const UserInterface& ui, const UICanvas& canvas, const ScreenRect& rect,
                         const SceneObject& object) {
  if (!canvas.worldSpace) return ui.ScaleOf(canvas);
  const std::optional<ScreenRect> whole = ui.RectOnScreen(canvas.object());
  if (&object == &canvas.object() || !whole || canvas.worldSize.y <= 0.0f)
    return (rect.max.y - rect.min.y) / std::max(canvas.worldSize.y, 1.0f);
  return (whole->max.y - whole->min.y) / canvas.worldSize.y;
}

Color Faded(Color color, float alpha) {
  color.a *= alpha;
  return color;
}

// The part of the image its fill amount shows, as a filled shape.
void DrawFill(ImDrawList& list, const UIImage& image, ImVec2 topLeft, ImVec2 bottomRight,
              ImU32 color, float rounding) {
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (fill <= 0.0f) return;
  switch (image.fillMethod) {
    case FillMethod::Horizontal:
      bottomRight.x = topLeft.x + (bottomRight.x - topLeft.x) * fill;
      break;
    case FillMethod::Vertical:
      topLeft.y = bottomRight.y - (bottomRight.y - topLeft.y) * fill;
      break;
    case FillMethod::Radial:
      if (fill < 1.0f) {
        // Clockwise from the top, as a countdown ring empties.
        const ImVec2 centre((topLeft.x + bottomRight.x) * 0.5f, (topLeft.y + bottomRight.y) * 0.5f);
        const float radius = std::min(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y) * 0.5f;
        const float top = -1.5707963f;
        list.PathLineTo(centre);
        list.PathArcTo(centre, radius, top, top + fill * 6.2831853f, 48);
        list.PathFillConvex(color);
        return;
      }
      break;
  }
  list.AddRectFilled(topLeft, bottomRight, color, rounding);
}

// An icon's outline, as large as fits its rectangle, with a lighter centre for depth.
void DrawShape(ImDrawList& list, SpriteShape shape, ImVec2 topLeft, ImVec2 bottomRight,
               ImU32 color) {
  const ImVec2 centre((topLeft.x + bottomRight.x) * 0.5f, (topLeft.y + bottomRight.y) * 0.5f);
  const float radius = std::min(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y) * 0.5f;
  // White at a third of the icon's own opacity.
  const ImU32 shineSoft = IM_COL32(255, 255, 255, ((color >> IM_COL32_A_SHIFT) & 0xFF) / 3);
  switch (shape) {
    case SpriteShape::Circle:
      list.AddCircleFilled(centre, radius, color, 40);
      list.AddCircleFilled(ImVec2(centre.x - radius * 0.25f, centre.y - radius * 0.25f),
                           radius * 0.35f, shineSoft, 24);
      break;
    case SpriteShape::Star: {
      // Five points, drawn as a fan from the centre so the concave outline fills right.
      ImVec2 points[10];
      for (int i = 0; i < 10; ++i) {
        const float angle = -1.5707963f + static_cast<float>(i) * 0.62831853f;
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        points[i] = ImVec2(centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r);
      }
      // Without the soft edge, or the fan's seams would show.
      const ImDrawListFlags flags = list.Flags;
      list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
      for (int i = 0; i < 10; ++i)
        list.AddTriangleFilled(centre, points[i], points[(i + 1) % 10], color);
      list.Flags = flags;
      break;
    }
    case SpriteShape::Diamond:
      list.AddQuadFilled(
          ImVec2(centre.x, centre.y - radius), ImVec2(centre.x + radius * 0.8f, centre.y),
          ImVec2(centre.x, centre.y + radius), ImVec2(centre.x - radius * 0.8f, centre.y), color);
      list.AddTriangleFilled(ImVec2(centre.x, centre.y - radius),
                             ImVec2(centre.x + radius * 0.4f, centre.y),
                             ImVec2(centre.x - radius * 0.4f, centre.y), shineSoft);
      break;
    case SpriteShape::Rounded:
      break;
  }
}

// A button's face, a slider's track or a labelled panel: its children say what it is.
bool HasText(const SceneObject& object) {
  return object.GetComponent<UIText>() || !object.children().empty();
}

void DrawImage(ImDrawList& list, const UIImage& image, const ScreenRect& rect, float alpha,
               float pixelsPerReference, const ToImGui& to, ImFont* font) {
  const ImVec2 topLeft = to(Vec2(rect.min.x, rect.max.y));
  const ImVec2 bottomRight = to(Vec2(rect.max.x, rect.min.y));
  const Sprite* sprite = image.sprite.get();
  Color color = image.color;
  if (sprite)
    color = {color.r * sprite->color.r, color.g * sprite->color.g, color.b * sprite->color.b,
             color.a * sprite->color.a};
  color = Faded(color, alpha);
  if (color.a <= 0.0f) return;
  // Sprites are flat shapes with soft corners; a plain image (a fade, a backdrop) is square.
  const float rounding = sprite ? 24.0f * pixelsPerReference / to.scale.x : 0.0f;
  if (sprite && sprite->shape != SpriteShape::Rounded) {
    DrawShape(list, sprite->shape, topLeft, bottomRight, ToImColor(color));
    return;
  }
  DrawFill(list, image, topLeft, bottomRight, ToImColor(color), rounding);
  // A sprite without a picture and without a label of its own says what it is.
  if (!sprite || !sprite->texture.empty() || HasText(image.object()) || !font) return;
  const std::string path = image.sprite.name();
  const std::string name = path.substr(path.rfind('/') + 1);
  // As large as fits: a third of the height, at most nine tenths of the width.
  const float wanted = (bottomRight.y - topLeft.y) * 0.3f;
  const float wide = font->CalcTextSizeA(wanted, 1e6f, 0.0f, name.c_str()).x;
  const float room = (bottomRight.x - topLeft.x) * 0.9f;
  const float size = wide > room ? wanted * room / wide : wanted;
  if (size * to.scale.y < 14.0f) return;  // too small to read: a bar, a dot
  const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0.0f, name.c_str());
  const ImVec2 at((topLeft.x + bottomRight.x - extent.x) * 0.5f,
                  (topLeft.y + bottomRight.y - extent.y) * 0.5f);
  const Color ink = color.r + color.g + color.b > 1.8f ? Color{0.1f, 0.1f, 0.15f, color.a}
                                                       : Color{1, 1, 1, color.a};
  list.AddText(font, size, at, ToImColor(ink), name.c_str());
}

// `anchor` is where the text's alignment point goes: the left, centre or right of its line.
void DrawLine(ImDrawList& list, const std::string& text, Color color, float pixels, Vec2 anchor,
              TextAlignment alignment, const ToImGui& to, ImFont* font) {
  if (text.empty() || !font || color.a <= 0.0f) return;
  const float size = pixels / to.scale.y;
  const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0.0f, text.c_str());
  const ImVec2 at = to(anchor);
  const float shift = alignment == TextAlignment::Left    ? 0.0f
                      : alignment == TextAlignment::Right ? extent.x
                                                          : extent.x * 0.5f;
  const ImVec2 corner(at.x - shift, at.y - extent.y * 0.5f);
  // A soft dark edge keeps light text readable over a light sky.
  const Color edge{0.0f, 0.0f, 0.0f, 0.43f * color.a};
  const float offset = std::max(1.0f, size * 0.04f);
  list.AddText(font, size, ImVec2(corner.x + offset, corner.y + offset), ToImColor(edge),
               text.c_str());
  list.AddText(font, size, corner, ToImColor(color), text.c_str());
}

void DrawText(ImDrawList& list, const UIText& text, const ScreenRect& rect, float alpha,
              float pixelsPerReference, const ToImGui& to, ImFont* font) {
  const float middle = (rect.min.y + rect.max.y) * 0.5f;
  const float x = text.alignment == TextAlignment::Left    ? rect.min.x
                  : text.alignment == TextAlignment::Right ? rect.max.x
                                                           : (rect.min.x + rect.max.x) * 0.5f;
  DrawLine(list, text.text, Faded(text.color, alpha), text.fontSize * pixelsPerReference,
           Vec2(x, middle), text.alignment, to, font);
}

void DrawLabels(ImDrawList& list, const SceneFrame& scene, PixelSize drawable, const ToImGui& to,
                ImFont* font) {
  const Mat4 viewProjection = scene.view.projection * scene.view.view;
  for (const SceneLabel& label : scene.labels) {
    const Vec4 clip = viewProjection * Vec4(label.position, 1.0f);
    if (clip.w <= 0.0f) continue;
    const Vec2 ndc(clip.x / clip.w, clip.y / clip.w);
    const Vec2 pixels((ndc.x + 1.0f) * 0.5f * static_cast<float>(drawable.width),
                      (ndc.y + 1.0f) * 0.5f * static_cast<float>(drawable.height));
    DrawLine(list, label.text, label.color, label.fontSize * 1.5f, pixels, TextAlignment::Center,
             to, font);
  }
}

// The engine's widgets, back to front, each where the engine's own layout (the one its tap
// hit test uses) puts it.
void DrawWidgets(const UserInterface& ui, std::vector<SceneObject*>& order, ImDrawList& list,
                 const ToImGui& to, ImFont* font) {
  ui.DrawOrder(order);
  for (const SceneObject* object : order) {
    const float alpha = UserInterface::AlphaOf(*object);
    const UICanvas* canvas = UserInterface::CanvasOf(*object);
    const std::optional<ScreenRect> rect = ui.RectOnScreen(*object);
    if (alpha <= 0.0f || !canvas || !rect) continue;
    const float scale = PixelsPerReference(ui, *canvas, *rect, *object);
    for (const auto& component : object->components())
      if (const auto* image = dynamic_cast<const UIImage*>(component.get());
          image && image->enabled())
        DrawImage(list, *image, *rect, alpha, scale, to, font);
    for (const auto& component : object->components())
      if (const auto* text = dynamic_cast<const UIText*>(component.get()); text && text->enabled())
        DrawText(list, *text, *rect, alpha, scale, to, font);
  }
}

}  // namespace

std::unique_ptr<WidgetDrawer> WidgetDrawer::Create(const Window& window, std::string* error) {
  std::unique_ptr<WidgetDrawer> drawer(new WidgetDrawer());
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of ImGui's is saved
  io.LogFilename = nullptr;
  drawer->sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext());
  drawer->glBackend_ = drawer->sdlBackend_ && ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!drawer->glBackend_) {
    if (error) *error = "the widgets' drawing backend did not start";
    return nullptr;
  }
  if (std::filesystem::exists(kFontFile))
    drawer->font_ = io.Fonts->AddFontFromFileTTF(kFontFile, kFontPixels);
  if (!drawer->font_) drawer->font_ = io.Fonts->AddFontDefault();
  return drawer;
}

WidgetDrawer::~WidgetDrawer() {
  if (glBackend_) ImGui_ImplOpenGL3_Shutdown();
  if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void WidgetDrawer::Draw(const World& world, const SceneFrame& scene, const Window& window,
                        float step) {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  io.DeltaTime = step > 0.0f ? step : 1.0f / 60.0f;
  ImGui::NewFrame();
  const PixelSize drawable = window.drawableSize();
  const ToImGui to{window.pixelScale(), static_cast<float>(drawable.height)};
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  if (scene.hasCamera) DrawLabels(list, scene, drawable, to, font_);
  if (const UserInterface* ui = world.FindService<UserInterface>())
    DrawWidgets(*ui, order_, list, to, font_);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace zarq
