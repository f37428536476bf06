#include "frontend/WidgetDrawer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "frontend/WidgetLayout.h"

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

void DrawImage(ImDrawList& list, const UIImage& image, const WidgetRect& rect, const ToImGui& to,
               ImFont* font) {
  const ImVec2 topLeft = to(Vec2(rect.min.x, rect.max.y));
  ImVec2 bottomRight = to(Vec2(rect.max.x, rect.min.y));
  // A fill amount empties the image from its right-hand side, as a bar does.
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  bottomRight.x = topLeft.x + (bottomRight.x - topLeft.x) * fill;
  const float rounding = image.sprite.empty() ? 0.0f : 18.0f / to.scale.x;
  list.AddRectFilled(topLeft, bottomRight, ToImColor(image.color), rounding);
  if (image.sprite.empty() || !font) return;
  // Sprites are not shipped as pictures: a sprite shows as its own name on its colour.
  const std::string name = image.sprite.substr(image.sprite.rfind('/') + 1);
  const float size = std::min(bottomRight.y - topLeft.y, bottomRight.x - topLeft.x) * 0.3f;
  const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0.0f, name.c_str());
  const ImVec2 at((topLeft.x + bottomRight.x - extent.x) * 0.5f,
                  (topLeft.y + bottomRight.y - extent.y) * 0.5f);
  const Color ink = image.color.r + image.color.g + image.color.b > 1.8f
                        ? Color{0.1f, 0.1f, 0.15f, 1}
                        : Color{1, 1, 1, 1};
  list.AddText(font, size, at, ToImColor(ink), name.c_str());
}

void DrawText(ImDrawList& list, const std::string& text, Color color, float pixels, Vec2 centre,
              const ToImGui& to, ImFont* font) {
  if (text.empty() || !font) return;
  const float size = pixels / to.scale.y;
  const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0.0f, text.c_str());
  const ImVec2 at = to(centre);
  const ImVec2 corner(at.x - extent.x * 0.5f, at.y - extent.y * 0.5f);
  // A soft dark edge keeps light text readable over a light sky.
  const Color edge{0.0f, 0.0f, 0.0f, 0.43f * color.a};
  list.AddText(font, size, ImVec2(corner.x + 2.0f, corner.y + 2.0f), ToImColor(edge), text.c_str());
  list.AddText(font, size, corner, ToImColor(color), text.c_str());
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
    DrawText(list, label.text, label.color, label.fontSize * 1.5f, pixels, to, font);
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
  ForEachWidget(world, drawable, [&](const SceneObject& object, const WidgetRect& rect) {
    if (const UIImage* image = object.GetComponent<UIImage>(); image && image->isActive())
      DrawImage(list, *image, rect, to, font_);
    if (const UIText* text = object.GetComponent<UIText>(); text && text->isActive())
      DrawText(list, text->text, text->color, rect.fontPixels, rect.centre(), to, font_);
  });
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace zarq
