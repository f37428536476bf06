/*
 * Converts a top corner of the screen to a world point 24 units deep, once at start, and shifts it
 * by a fixed world offset; a later screen or camera change is not followed. Types other than Key
 * and Gem, such as the default Dollar, stay where they are.
 */
#include "ui/ToCornerOfScreen.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace zarq {

void ToCornerOfScreen::Describe(TypeBuilder<ToCornerOfScreen>& type) {
  type.Field("collectibleType", &ToCornerOfScreen::collectibleType);
}
ZARQ_REGISTER(ToCornerOfScreen);

void ToCornerOfScreen::OnStart() {
  const Camera* camera = Camera::Main(world());
  const Screen* screen = world().FindService<Screen>();
  if (!camera || !screen) return;
  const float width = static_cast<float>(screen->width());
  const float height = static_cast<float>(screen->height());
  if (collectibleType == CollectibleType::Key)
    transform().SetPosition(camera->ScreenToWorldPoint(Vec3(0.0f, height, 24.0f)) +
                            Vec3(1.0f, -2.0f, 0.0f));
  else if (collectibleType == CollectibleType::Gem)
    transform().SetPosition(camera->ScreenToWorldPoint(Vec3(width, height, 24.0f)) +
                            Vec3(-1.0f, -1.0f, 0.0f));
}

}  // namespace zarq
